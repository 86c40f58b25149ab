// The window's controls taken from the layout tables by type: a fault of the
// tables ends the start-up with the control's name in the message.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/layout.h"
#include "toolkit/text_area.h"

namespace {

// A few controls as a table builds them.
struct Built : ::testing::Test {
    QWidget window;
    app::BuiltControls built;

    template <class T>
    T *add(const char *name)
    {
        auto *object = new T(&window);
        object->setObjectName(QString::fromLatin1(name));
        built.add(object);
        return object;
    }
};

TEST_F(Built, TakesEachControlAsItsType)
{
    auto *memo = add<toolkit::TextArea>("Memo1");
    auto *autoLoad = add<QCheckBox>("AutoLoad");
    EXPECT_EQ(built.take<toolkit::TextArea>("Memo1"), memo);
    EXPECT_EQ(built.take<QCheckBox>("AutoLoad"), autoLoad);
    // A control may be taken as one of its base types, as a parent is.
    EXPECT_EQ(built.take<QWidget>("Memo1"), memo);
}

// The message each fault of the tables ends the start-up with.
std::string faultOf(const std::function<void()> &use)
{
    try {
        use();
    } catch (const app::LayoutError &e) {
        return e.what();
    }
    return "no LayoutError";
}

TEST_F(Built, FaultsNameTheControl)
{
    add<QCheckBox>("AutoLoad");
    add<QLabel>("ClipboardChangedLabel");

    EXPECT_EQ(faultOf([&] { built.take<QCheckBox>("AutoLaod"); }), "layout: no control \"AutoLaod\"");
    EXPECT_EQ(faultOf([&] { built.take<toolkit::TextArea>("ClipboardChangedLabel"); }),
              "layout: control \"ClipboardChangedLabel\" is a QLabel, not a toolkit::TextArea");
    EXPECT_EQ(faultOf([&] { built.take<QAction>("AutoLoad"); }),
              "layout: control \"AutoLoad\" is a QCheckBox, not a QAction");
    EXPECT_EQ(faultOf([&] { add<QLabel>("AutoLoad"); }), "layout: control \"AutoLoad\" is given twice");
    EXPECT_EQ(faultOf([&] { add<QLabel>(""); }), "layout: a QLabel without a name");
    // The first control of that name stays the one taken.
    EXPECT_NE(built.take<QCheckBox>("AutoLoad"), nullptr);
}

}  // namespace
