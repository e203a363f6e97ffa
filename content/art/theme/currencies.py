"""The icons that stand beside every amount."""
from drawing.currencies import CURRENCIES
from drawing.picture import centred


def pictures():
    for name, icon in CURRENCIES.items():
        yield centred(f"icon_{name}.png", icon(), 64)
