#pragma once

#include <string>

#include "app/ui/Component.h"

namespace brim {

/// The field for a code texted to a phone, and the button that has the server text one. The button stays shut, with
/// the seconds left on it, until the server allows another code; a refused request shows the server's own words.
class PhoneCode final : public ComponentOf<PhoneCode> {
public:
    /// The number that a tap texts a code to: empty while what the player typed is not yet one.
    void setPhone(Callback<std::string()> phone) { _phone = std::move(phone); }
    std::string code() const;

protected:
    void wire() override;

private:
    void showLock();

    Callback<std::string()> _phone;
};

/// A phone number as the server takes it: eleven digits, the first of them no 0.
bool isPhoneNumber(std::string_view text);

} // namespace brim
