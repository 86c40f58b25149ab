#pragma once
// libcups, opened when the program first asks the print server something instead
// of being linked: the library and the twenty it brings along (TLS, Kerberos,
// Avahi ...) cost every start of the program time and memory, and most runs
// never print.

#include <cups/cups.h>

#include <memory>

namespace printing {

// The functions of libcups that the print client uses.
struct CupsFunctions {
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::httpGetStatus) httpGetStatus = nullptr;
    decltype(&::httpAssembleURIf) httpAssembleURIf = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::cupsUser) cupsUser = nullptr;
    decltype(&::cupsGetDefault2) cupsGetDefault2 = nullptr;
    decltype(&::cupsEncodeOptions2) cupsEncodeOptions2 = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::ippAddStrings) ippAddStrings = nullptr;
    decltype(&::ippFirstAttribute) ippFirstAttribute = nullptr;
    decltype(&::ippNextAttribute) ippNextAttribute = nullptr;
    decltype(&::ippGetName) ippGetName = nullptr;
    decltype(&::ippGetGroupTag) ippGetGroupTag = nullptr;
    decltype(&::ippGetCount) ippGetCount = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
    decltype(&::ippGetCollection) ippGetCollection = nullptr;
    decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
    decltype(&::ippGetInteger) ippGetInteger = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsStartDocument) cupsStartDocument = nullptr;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
    decltype(&::cupsFinishDocument) cupsFinishDocument = nullptr;
    decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;
};

// The library the program prints with (the soname of Debian's libcups2).
inline constexpr char CupsLibraryName[] = "libcups.so.2";

// Opens the library of that name and takes every function above from it; null
// when the library or any of the functions is missing. A library that has them
// all stays open for the rest of the run.
std::unique_ptr<const CupsFunctions> OpenCupsLibrary(const char *name);

// libcups for the rest of the run, opened by the first call; null, then and at
// every later call, when it cannot be used. Safe to call from any thread; the
// table is never freed, so a job still being sent as the program ends keeps it.
const CupsFunctions *Cups();

}  // namespace printing
