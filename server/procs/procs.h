#pragma once
// Stored procedures live in procs/<area>.cpp, one file per area, each with
// one registration function named after its file: procs/config.cpp defines
// server::procs::Registra_Config(), procs/caja.cpp Registra_Caja(), and so
// on. The build finds the files and calls every such function from
// server::RegisterProcedures(); adding the file is the only step needed.
// A procedure runs on the caller's session inside its transaction, reads its
// parameters by position and reports failures through ProcContext::Fail.

namespace server::procs {}
