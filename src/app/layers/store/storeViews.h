#pragma once

#include <string>

#include "app/rules/store.h"

namespace brim {

class Node;

namespace table {
class productid_data;
}

// What the store's screens show alike of a product.
namespace store {

int commandCenterLevel();

/// A pack's title: a base pack's names the command center's level, any other pack's its grade.
std::string packTitle(const table::productid_data& pack);
/// A pack's title followed by its grade, as where several grades of one family are listed.
std::string gradeTitle(const table::productid_data& pack);

/// In the region's currency and in one screen's form.
std::string priceOf(const table::productid_data& product, rules::PriceForm form, double percent = 100);

/// One kind of goods in a pack: its tile with count and badge, a tap that names it, and the glow and the frame that
/// breathe for ever.
void showPackItem(Node& cell, int itemId, int count);

} // namespace store
} // namespace brim
