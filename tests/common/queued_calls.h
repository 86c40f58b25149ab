#pragma once
// Waiting for what an event queued: a test that checks that nothing followed
// waits until a call queued behind everything queued so far has run, and behind
// what those calls queued in turn, instead of spinning the event loop a
// guessed number of times.

#include <QMetaObject>
#include <QObject>
#include <QTest>

#include <memory>

namespace queuedtest {

// True once the calls queued so far, and the calls they queued, have run; false after timeoutMs.
inline bool waitForQueuedCalls(QObject *context, int timeoutMs = 5000) {
    const auto reached = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        context,
        [context, reached] {
            QMetaObject::invokeMethod(
                context, [reached] { *reached = true; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return *reached; }, timeoutMs);
}

}  // namespace queuedtest
