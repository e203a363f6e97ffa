"""The resources in the forms that the lookups name: small, as a price, and heaped up."""
from drawing import objects as o
from drawing.currencies import CURRENCIES
from drawing.iso import IRON
from drawing.picture import centred, fitted

NAMES = {"electricity": ("xtb_01", "assistance_xtb01", "items_tb01"), "gas": ("xtb_03", "assistance_xtb02", "items_tb02"),
         "crystal": ("xtb_04", "assistance_xtb03", "items_tb03"), "antimatter": ("xtb_05", "assistance_xtb04", "items_tb04")}


def pictures():
    for resource, (small, price, heap) in NAMES.items():
        icon = CURRENCIES[resource]()
        yield centred(f"{small}.png", fitted(icon, 34), 36)
        yield centred(f"{price}.png", fitted(o.coin(IRON, icon), 46), 48)
        yield centred(f"{heap}.png", fitted(o.stack((icon, -22, 6, 0.7), (icon, 22, 6, 0.7), icon), 68), 72)
    yield centred("eml_datb_01.png", fitted(CURRENCIES["credits"](), 34), 36)
