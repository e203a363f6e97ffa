/*
 * Looks up a row of para_client_client by id and returns its number or list.
 */
#include "app/util/parameters.h"

#include "tables/para_client_client.h"

namespace brim::utils {

int getParaValue(int id) {
    return table::para_client_client::get(id).Value();
}

std::span<const double> getParaVector(int id) {
    return table::para_client_client::get(id).Vector();
}

} // namespace brim::utils
