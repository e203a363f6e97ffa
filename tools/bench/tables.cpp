/*
 * Checks that reading cells from the generated tables allocates nothing and stays cheap, then
 * times the loading of the largest table and the largest language.
 */
#include "app/config/tables/DataTable.h"
#include "app/config/tables/TableStore.h"
#include "platform/base/Files.h"
#include "tables/building_data_building_data.h"
#include "tables/items_Item.h"
#include "tables/reward_reward.h"
#include "tools/bench/Figures.h"

namespace brim::bench {
namespace {

constexpr double kFrameMs = 16;
constexpr int kPasses = 200;

// A write to a volatile cannot be optimised away, so the reads that feed it stay in the measured
// code.
volatile size_t sink;

/// Of the languages, or of the other tables.
std::string largestTable(bool isLanguage) {
    // Pairs compare by size first and by name on a tie. With no matching file the name stays
    // empty.
    std::pair<size_t, std::string> largest;
    for (const std::string& file : files::list("app/bin"))
        if (file.ends_with(".table") && file.starts_with("text_") == isLanguage)
            largest = std::max(largest, {files::read("app/bin/" + file)->size(), std::string(files::stem(file))});
    return largest.second;
}

void readEveryKindOfCell() {
    sink = table::building_data_building_data::get(6010).building_time() +
           table::items_Item::get(11101).item_icon().size() + table::reward_reward::get(100110).dis().size();
}

/// Reads one column of every building row, many times over.
template <class Read>
Work readingAll(Read read) {
    // Captures the reader by copy, since the closure outlives the parameter.
    return [read] {
        const auto rows = table::building_data_building_data::rows();
        for (int pass = 0; pass < kPasses; ++pass)
            for (const auto& row : rows)
                sink = read(row);
    };
}

} // namespace

FIGURES(tables) {
    const TableStore tables;
    // An uncounted first call keeps one-time allocations out of the count below.
    readEveryKindOfCell();
    atMost("allocations of finding rows and reading typed cells", countAllocations(readEveryKindOfCell), 0);

    const auto reads = medianMs({readingAll([](const auto& row) { return row.building_time(); }),
                                 readingAll([](const auto& row) { return StringHash()(row.building_des1Key()); })});
    // The order of the two works matters: 2 ms for the plain read against 5 ms with the hash gives
    // 0.4, which passes.
    atMost("a typed cell read, against one that also hashes a short name", reads[0] / reads[1], 0.5, "x");

    for (const bool isLanguage : {false, true}) {
        const std::string name = largestTable(isLanguage);
        const auto ms = medianMs({[&] { sink = table::DataTable::load(name)->size(); }});
        atMost(fmt::format("loading {}, the largest {}", name, isLanguage ? "language" : "table"), ms[0], kFrameMs,
               "ms");
    }
}

} // namespace brim::bench
