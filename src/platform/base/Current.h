#pragma once

#include <typeinfo>

namespace brim {

[[noreturn]] void failNoCurrent(const std::type_info& type);

/// Makes the newest living T reachable from anywhere, without owning it:
///
///     class ItemMgr : public Current<ItemMgr> { ... };
///     inline ItemMgr& itemMgr() { return ItemMgr::current(); }
///
/// When it dies, the one before it (if that still lives) is current again.
template <class T>
class Current {
public:
    static T* findCurrent() { return static_cast<T*>(_newest); }

    static T& current() {
        if (!_newest)
            failNoCurrent(typeid(T));
        return *findCurrent();
    }

    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() : _older(_newest) { _newest = this; }

    ~Current() {
        Current** link = &_newest;
        while (*link != this)
            link = &(*link)->_older;
        *link = _older;
    }

private:
    static inline Current* _newest = nullptr;
    Current* _older;
};

} // namespace brim
