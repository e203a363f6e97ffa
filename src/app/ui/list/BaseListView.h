#pragma once

#include <memory>
#include <vector>

#include "app/ui/list/BaseListFactory.h"
#include "app/ui/list/BaseWidgetFactory.h"

namespace brim {

/// The ordered records of one scroll view. It sets them out in the scroll content and, whenever that moves, gives
/// widgets to the records that come into view and takes them back from those that leave it. Positions count from 1.
class BaseListView : public Owner {
public:
    BaseListView(ScrollView& listView, std::unique_ptr<BaseListFactory> factory,
                 std::unique_ptr<BaseWidgetFactory> widgets);
    ~BaseListView() override;

    void setMargin(double top, double bottom, double left, double right);
    void initalizeItemFactory(const std::map<std::string, BaseListFactory::Constructor>& params);
    void addTeamplate(std::string_view widgetType, Node& widgetTemplate, Node& parentLayer);

    /// At `counter`, rounded; without one, or at 0 or below, at the end. It shows nothing before `computeData`.
    BaseItemData* addData(const std::any& data, std::string_view dataType, double counter = 0);
    /// The first record that holds this very object; the type is not compared.
    template <class T>
    void delData(const T* data, std::string_view dataType = {}) {
        removeFirst([data](const BaseItemData& item) {
            const T* const* held = std::any_cast<const T*>(&item.data());
            return held && *held == data;
        });
        (void)dataType;
    }
    void delDataByValue(const std::any& value, std::string_view dataType);
    void delDataByCounter(int counter);
    void removeAll();

    /// The layout pass, when one is due, and then the visibility pass. It may be called every frame.
    virtual void computeData();
    /// The visibility pass.
    void update();

    const std::vector<std::unique_ptr<BaseItemData>>& items() const { return _listItemArray; }
    BaseWidgetFactory& widgetFactory() const { return *_widgetFactory; }
    ScrollView& scrollView() const { return _listView; }

protected:
    /// Where the scroll content's node lies in the view: its lower left corner.
    Vec2 scrollPosition() const;
    void resizeContent(double height);

    ScrollView& _listView;
    Size _size;
    Size _innerSize;
    ScrollDirection _lvDirection;
    std::vector<std::unique_ptr<BaseItemData>> _listItemArray;
    std::unique_ptr<BaseWidgetFactory> _widgetFactory;
    std::unique_ptr<BaseListFactory> _factoryItemData;
    Node& _innerContainer;
    Insets _margin{.top = 50, .bottom = 50};
    bool _computeArrayFlag = true;

private:
    void removeFirst(const std::function<bool(const BaseItemData&)>& matches);
};

} // namespace brim
