#pragma once

#include "platform/layout/Layouts.h"
#include "platform/text/TextStyle.h"

// The elements that come with the platform, and the readers of the attributes that elements share.
namespace brim {

class Panel;
class ScrollView;

using ElementTypes = StringMap<ElementType>;

ElementTypes builtInElements();

void readNodeAttributes(Node& node, const Element& element);
BoxRules readBoxRules(const Element& element);
/// With the language's font rules applied.
TextStyle readTextStyle(const Element& element);
void readPanel(Panel& panel, const Element& element);
void readScrollView(ScrollView& view, const Element& element);

} // namespace brim
