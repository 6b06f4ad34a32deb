// A network game's ownership table names the window's controls by member: a
// control renamed in the window (EditName2 to EditName3, Golova to Golova2)
// must stop a table that still says the old name from compiling. Built with
// one of the MISTAKE_ macros, the table holds such a name.
#include "app/network_ownership.h"

namespace {

using app::ownership::ControlIn;
using app::ownership::in;
using window::Form1;

[[maybe_unused]] constexpr ControlIn table[] = {
#if defined(MISTAKE_RENAMED_OWN_CONTROL)
    in<&Form1::EditName3>,
#elif defined(MISTAKE_RENAMED_WATCHED_CONTROL)
    in<&Form1::Golova2>,
#else
    in<&Form1::EditName2>,
    in<&Form1::Golova>,
#endif
};

}  // namespace
