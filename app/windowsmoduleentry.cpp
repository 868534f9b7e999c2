// The entry of the windows module (the file LumivexWindows beside the program).
#include "app/programwindows.h"

extern "C" Q_DECL_EXPORT WindowsModule *lumivexWindowsModule()
{
    return ProgramWindows::module();
}
