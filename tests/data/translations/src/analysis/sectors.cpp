// Names that data files carry: the diagrams translate them in a context of their own as well.
#include <QtGlobal>

const char *const sectorNames[] = { QT_TRANSLATE_NOOP("Finger names", "Left eye") };
