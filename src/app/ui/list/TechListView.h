#pragma once

#include "app/ui/list/BaseListView.h"

namespace brim {

/// Sets the tiles of the technology tree out in rows, from row 1 at the top. Records that follow each other with the
/// same row number share a row, and the first of them gives the row's height. Each record is a `Tile`, which tells
/// its row and places itself across.
class TechListView : public BaseListView {
public:
    /// A record of the tree. Its position is its widget's centre.
    class Tile : public BaseItemData {
    public:
        using BaseItemData::BaseItemData;

        virtual int row() const = 0;
        virtual void setPosX(double visibleWidth) = 0;
        /// In view while its centre lies no further than half its slot outside the view.
        bool isInVisibleRect(Vec2 nowScrollPos, Size visibleRect) const override;

    protected:
        Node* findDisplayNode() override;
    };

    TechListView(ScrollView& listView, std::unique_ptr<BaseListFactory> factory,
                 std::unique_ptr<BaseWidgetFactory> widgets);

    void computeData() override;
};

} // namespace brim
