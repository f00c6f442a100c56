// Makes the stand-in the "SolidEdge.Application" of a Wine prefix.
#pragma once

namespace standin {

/// Throws a std::runtime_error when it fails, and always on Windows, where it would displace Solid Edge.
void registerServer();

} // namespace standin
