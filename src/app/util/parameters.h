#pragma once

#include <span>

// The rows of the table para_client_client. Both throw for an id that it lacks.
namespace brim::utils {

int getParaValue(int id);
std::span<const double> getParaVector(int id);

} // namespace brim::utils
