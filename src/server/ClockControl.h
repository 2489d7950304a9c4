#pragma once

namespace Server {

// Lets whoever started the server move its clock, with lines on standard input:
//
//     advance SECONDS    moves the clock, backwards if negative
//     freeze TICKS       stops it at that time
//
// Each line is answered on standard output with "ok", once it has taken effect, or with "error". The end of the input
// ends only the listening.
void ListenForClockCommands();

} // namespace Server
