#pragma once

#include <functional>
#include <string_view>
#include <vector>

/// The figures that the game promises, each with its target. `brimwold-bench --targets [TOPIC]` prints them.
///
///     FIGURES(protocol) {
///         const auto ms = medianMs({decode, inflate});
///         atMost("decoding the login record, against inflating it", ms[0] / ms[1], 1, "x");
///     }
namespace brim::bench {

using Work = std::function<void()>;

/// The median time of each piece of work. They take turns, so that a busy machine slows all of them alike.
std::vector<double> medianMs(const std::vector<Work>& rivals, int rounds = 31);

/// How often the work calls `operator new` on this thread, not counting the graphics driver.
size_t countAllocations(const Work& work);

/// The bytes in use on the heap.
size_t heapBytes();

void atMost(std::string_view name, double figure, double target, std::string_view unit = "");

bool addTopic(std::string_view name, void (*measure)());

} // namespace brim::bench

#define FIGURES(topic)                                                                                                 \
    static void topic##Figures();                                                                                      \
    static const bool topic##Added = brim::bench::addTopic(#topic, topic##Figures);                                    \
    static void topic##Figures()
