#pragma once
// Registration of the stored procedures, one function per area file
// (procs/<area>.cpp). A new area adds its function here and to the list in
// procs/registry.cpp.

namespace server::procs {

}  // namespace server::procs
