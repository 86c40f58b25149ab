// Registers the pictures compiled into the static library; the registration
// has to be called by name from global scope.
#include <QtGlobal>

// Makes the icons of belvrano.qrc available under ":/icons/".
void initBelvranoResources()
{
    Q_INIT_RESOURCE(belvrano);
}
