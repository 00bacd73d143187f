// A display server that goes away ends the program with one line and status 1, instead of the
// toolkit's own report.
#pragma once

// Call once the toolkit has started; other messages go on to the handler installed before.
void EndWhenDisplayIsLost();
