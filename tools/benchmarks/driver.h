#pragma once

// What the benchmarks that speak to the graphics driver themselves share.

#include <GLES3/gl3.h>

#include <ctime>
#include <string>
#include <vector>

namespace benchmarks {

/// The time of this clock now.
double Milliseconds(clockid_t which);
double MedianOf(std::vector<double> values);

/// The program of these two sources, or 0 where the driver refuses it.
GLuint LinkProgram(const std::string& vertex, const std::string& fragment);
/// Reads the engine's vertices from the bound vertex buffer, as its programs take them.
void DescribeEngineVertices();

}  // namespace benchmarks
