#pragma once

#include <span>
#include <vector>

#include "app/rules/production.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// A building's strip of ships or defences, the chosen one's picture and attributes, and either the count and cost of
/// a new batch or the batch that is running. The dock's and the defence centre's screens fill in what differs.
class ProductionPage : public BasicLayer {
protected:
    using ShipRow = rules::ShipRow;

    /// Closes at once if the slot makes nothing.
    void initPage(std::string_view layout, int slot, std::vector<const ShipRow*> rows);

    int slot() const { return _slot; }
    const ShipRow& chosen() const { return *_rows[_chosen]; }
    bool isUnlocked(const ShipRow& ship) const;
    /// The building's production, with the batch limit that it had when the screen opened; all zeros if it has none.
    proto::ProductBuItem production() const;
    int64_t count() const;
    /// The credits that have the batch of the present count done at once.
    double priceNow() const { return _priceNow; }
    /// Asks the server for a batch of the present count.
    void send(int bRMB) const;
    /// With the train button's sound.
    void finish();
    /// Fills the bars "Text_NAME" and "Bar_NAME" in order.
    void showBars(std::span<const rules::Attribute> attributes, std::span<const std::string_view> names);

    /// The most of one batch of this row.
    virtual int capOf(const ShipRow& ship) const = 0;
    virtual void showAttributes(const ShipRow& ship) = 0;
    virtual int ownedOf(const ShipRow& ship) const = 0;
    virtual std::string_view lockTextKey() const = 0;
    /// Whether a cell shows the selection marker.
    virtual bool isMarked(const ShipRow& cell) const = 0;
    virtual void train() = 0;
    virtual void trainNow() = 0;

private:
    class ShipCellData;

    /// Blank cells after the last row, so that the last rows can come to the strip's middle.
    static constexpr size_t kSpacers = 2;

    void fillListView();
    void choiceShip(bool isOpening = false);
    void showCell(Node& cell, const ShipRow& ship) const;
    void markCells();
    void doPanelNumselection(const ShipRow& ship);
    void refreshCount();
    /// False once the running batch has ended, and the screen with it.
    bool doPanelBuilding();

    void jumpToByShip(size_t index);
    size_t rowAt(double percent) const;
    void scaleSmallAction();
    void scaleNormalAction();
    void dragBy(double offset);

    /// Tells the guide that the screen has closed.
    void onExit() override;

    bool isCanTouchByPos(const Touch& touch) override;
    void onTouchBegan() override { scaleSmallAction(); }
    void onTouchEnded() override;
    void onTouchCancel() override;
    void moveLefting(double offsetX) override { dragBy(std::abs(offsetX) / 3); }
    void moveRighting(double offsetX) override { dragBy(-std::abs(offsetX) / 3); }
    /// A swipe towards where lines start brings the next ship.
    void moveLeft() override { step(stripRunsFromRight() ? -1 : +1); }
    void moveRight() override { step(stripRunsFromRight() ? +1 : -1); }
    static bool stripRunsFromRight();
    void moveEnd() override;
    void moveCancel() override;
    void step(int by);

    int _slot = 0;
    int _batchLimit = 0;
    int _cdID = 0;
    std::vector<const ShipRow*> _rows;
    size_t _chosen = 0;
    /// A drag has already moved the choice, so its release takes no further step.
    bool _isStepTaken = false;
    double _stripHome = 0;
    double _pictureScale = 1;
    Vec2 _pictureHome;
    double _priceNow = 0;
    bool _isBatchShown = false;
};

} // namespace brim
