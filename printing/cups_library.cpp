#include "printing/cups_library.h"

#include <dlfcn.h>

namespace printing {

namespace {

template <typename Function>
bool take(void *library, const char *name, Function *&function)
{
    function = reinterpret_cast<Function *>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

std::unique_ptr<const CupsFunctions> OpenCupsLibrary(const char *name)
{
    // Local: the functions are only ever called through the table, and nothing
    // else in the process is to bind to them by chance.
    void *library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    auto f = std::make_unique<CupsFunctions>();
#define BELVRANO_TAKE(function) take(library, #function, f->function)
    const bool complete =
        BELVRANO_TAKE(httpConnect2) && BELVRANO_TAKE(httpSetTimeout) && BELVRANO_TAKE(httpClose) &&
        BELVRANO_TAKE(httpGetStatus) && BELVRANO_TAKE(httpAssembleURIf) && BELVRANO_TAKE(cupsServer) &&
        BELVRANO_TAKE(ippPort) && BELVRANO_TAKE(cupsEncryption) && BELVRANO_TAKE(cupsUser) &&
        BELVRANO_TAKE(cupsGetDefault2) && BELVRANO_TAKE(cupsEncodeOptions2) && BELVRANO_TAKE(ippNewRequest) &&
        BELVRANO_TAKE(ippAddString) && BELVRANO_TAKE(ippAddStrings) && BELVRANO_TAKE(ippFirstAttribute) &&
        BELVRANO_TAKE(ippNextAttribute) && BELVRANO_TAKE(ippGetName) && BELVRANO_TAKE(ippGetGroupTag) &&
        BELVRANO_TAKE(ippGetCount) && BELVRANO_TAKE(ippGetString) && BELVRANO_TAKE(ippGetCollection) &&
        BELVRANO_TAKE(ippFindAttribute) && BELVRANO_TAKE(ippGetInteger) && BELVRANO_TAKE(ippDelete) &&
        BELVRANO_TAKE(cupsDoRequest) && BELVRANO_TAKE(cupsLastError) && BELVRANO_TAKE(cupsStartDocument) &&
        BELVRANO_TAKE(cupsWriteRequestData) && BELVRANO_TAKE(cupsFinishDocument) && BELVRANO_TAKE(cupsCancelJob2);
#undef BELVRANO_TAKE
    if (!complete) {
        dlclose(library);
        return nullptr;
    }
    return f;
}

const CupsFunctions *Cups()
{
    static const CupsFunctions *const functions = OpenCupsLibrary(CupsLibraryName).release();
    return functions;
}

}  // namespace printing
