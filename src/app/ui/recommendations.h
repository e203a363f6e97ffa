#pragma once

namespace brim::utils {

/// Opens the first pop-up that is due on entering the city: the rating prompt, the day's VIP benefits, the seven-day
/// sign-in, the pack on offer. A pop-up that closes calls this again, for the next.
void pushRecommedView();

} // namespace brim::utils
