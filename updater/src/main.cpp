// Fernlift, the updater: one run carries out the job its command line names.
#include "src/updatermain.h"

int main(int argc, char **argv)
{
    return fernlift::updaterMain(argc, argv);
}
