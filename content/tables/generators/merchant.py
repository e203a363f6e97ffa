"""The mystery merchant's wares: one list of offers, in larger lots for each band of levels."""

from collections import namedtuple

from .curves import rounded

BANDS = ((1, 4), (5, 7), (8, 10), (11, 13), (14, 16), (17, 19), (20, 22), (23, 25), (26, 28), (29, 30))
# `column` is the price's; `price` is for `count` items in the first band.
Offer = namedtuple("Offer", "item count column price grade")
OFFERS = [Offer(*fields) for fields in (
    (11110, 1, "Elec", 800, 2), (11111, 1, "Elec", 1800, 1), (11112, 1, "Elec", 2000, 2), (11113, 1, "Elec", 4300, 3),
    (11101, 2, "Price", 35, 4), (11102, 1, "Price", 110, 2),
    (11210, 1, "Cry", 800, 2), (11211, 1, "Cry", 1800, 1), (11212, 1, "Cry", 2000, 2), (11213, 1, "Cry", 4300, 3),
    (12101, 1, "Cry", 5300, 2), (12101, 1, "Elec", 5300, 2), (11201, 2, "Price", 35, 4), (11202, 1, "Price", 110, 2),
    (12201, 1, "Cry", 4200, 1), (12301, 1, "Elec", 4200, 1), (12401, 1, "Elec", 4200, 1), (12501, 1, "Cry", 4200, 1),
    (12601, 1, "Cry", 4200, 1), (11601, 1, "Elec", 3000, 2), (11701, 1, "Cry", 6000, 3), (11901, 1, "Elec", 12000, 3),
    (13011, 1, "Price", 20, 2), (13013, 1, "Price", 20, 2), (11602, 1, "Price", 30, 2), (11702, 1, "Price", 90, 3),
    (11902, 1, "Price", 120, 3), (15001, 1, "Price", 70, 2), (12113, 1, "Price", 35, 2), (13021, 1, "Price", 150, 3),
    (12101, 4, "Price", 50, 1), (12101, 10, "Price", 115, 2), (12102, 1, "Price", 115, 2), (12202, 2, "Price", 170, 3),
    (12402, 2, "Price", 170, 3), (12101, 30, "Price", 299, 4), (12103, 1, "Price", 260, 4),
)]
# Offered from the band in which the resource is unlocked.
LATER_OFFERS = {
    11: [Offer(11311, 1, "Cry", 1800, 2), Offer(11301, 2, "Price", 35, 4), Offer(12104, 1, "Price", 475, 5)],
    17: [Offer(11411, 1, "Elec", 1800, 2), Offer(11401, 2, "Price", 35, 4)],
}


def _offers():
    for band, (first, last) in enumerate(BANDS):
        later = [offer for level, offers in LATER_OFFERS.items() if first >= level for offer in offers]
        yield from ((band, first, last, offer) for offer in OFFERS + later)


def wares(book):
    for key, (band, first, last, offer) in enumerate(_offers(), 1):
        lots = 1 + band // 3 if offer.column == "Price" else 1 + band
        row = {"id": key, "ID1": offer.item, "Cnt1": offer.count * lots, "Freq": max(4 - offer.grade, 1),
               "StartLevel": first, "EndLevel": last, offer.column: rounded(offer.price * lots), "Quanlity": offer.grade}
        if offer.column == "Price":
            row["Price_origin"] = book["items_Item"][offer.item].item_baseprice * row["Cnt1"]
        yield row
