/*
 * Hands the arguments and the product name to ProgramStart::run and returns its result.
 */
#include "app/programstart.h"

int main(int argc, char *argv[])
{
    return ProgramStart::run(argc, argv, QStringLiteral("Lumivex"));
}
