#pragma once

#include <atomic>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/base/BlockPool.h"
#include "platform/base/Errors.h"

namespace brim {

class Owner;

namespace detail {

/// Outlives its owner, so that handles and callbacks can ask after it.
struct OwnerRecord {
    Owner* owner = nullptr;
    unsigned generation = 0;
};

} // namespace detail

/// The span of time in which an owner's callbacks may run. A default one never ends.
class Lifetime {
public:
    Lifetime() = default;

    bool isAlive() const { return !_record || (_record->owner && _record->generation == _generation); }
    bool belongsTo(const Owner& owner) const { return _record && _record->owner == &owner; }
    bool operator==(const Lifetime&) const = default;

    /// Keeps a shared owner (a node) from being destroyed for as long as the result is held.
    std::shared_ptr<Owner> pin() const;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const detail::OwnerRecord> record)
        : _record(std::move(record)), _generation(_record->generation) {}

    std::shared_ptr<const detail::OwnerRecord> _record;
    unsigned _generation = 0;
};

/// A function with its owner's lifetime. It converts to any Callback whose signature fits.
template <class F>
struct Bound {
    Lifetime lifetime;
    F function;
};

/// For the rare function that captures nothing which can die before it is called.
template <class F>
Bound<F> unowned(F function) {
    return {Lifetime(), std::move(function)};
}

/// Anything that registers callbacks or is pointed at from outside: nodes, screens, managers, components.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    /// A copy is a new identity: it takes over no handle and no callback.
    Owner(const Owner&) : enable_shared_from_this() {}
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Ties a function to this object, which makes capturing `this` safe.
    template <class F>
    Bound<F> bind(F function) const {
        return {lifetime(), std::move(function)};
    }

    Lifetime lifetime() const { return Lifetime(record()); }

    /// Ends everything bound so far. Handles stay valid, and what is bound later runs.
    void cancelCallbacks();

private:
    template <class T>
    friend class Handle;
    const std::shared_ptr<detail::OwnerRecord>& record() const;

    mutable std::shared_ptr<detail::OwnerRecord> _record;
};

/// A pointer that turns null when its object dies. Dereferencing a null one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : Handle(object, object) {}
    Handle(T* object) : Handle(object ? Handle(*object) : Handle()) {}
    /// For an interface or a member: `object` lives as long as `owner`.
    Handle(const Owner& owner, T& object) : _record(owner.record()), _object(&object) {}
    template <class Derived>
        requires std::is_convertible_v<Derived*, T*> Handle(const Handle<Derived>& other)
            : _record(other._record), _object(other.get()) {}

        T* get() const {
            return _record && _record->owner ? _object : nullptr;
        }
        explicit operator bool() const {
            return get() != nullptr;
        }
        T* operator->() const {
            return &**this;
        }
        T& operator*() const {
            if (!get())
                fail("a handle was used after its object died");
            return *_object;
        }
        bool operator==(const Handle& other) const {
            return get() == other.get();
        }
        void reset() {
            *this = Handle();
        }

    private:
        template <class Other>
        friend class Handle;

        std::shared_ptr<const detail::OwnerRecord> _record;
        T* _object = nullptr;
};

namespace detail {

/// A function fits a callback if it takes its arguments, or cares for none of them.
template <class F, class Result, class... Args>
concept Fits = std::is_invocable_r_v<Result, F&, Args...> || std::is_invocable_r_v<Result, F&>;

} // namespace detail

namespace detail {

/// A callback's function, in a block of the pool. Copies of a callback share it; the last one gives the block back.
template <class Result, class... Args>
struct Stored {
    using Invoke = Result (*)(Stored&, Args&&...);
    using Destroy = void (*)(Stored&) noexcept;

    Invoke invoke;
    Destroy destroy;
    std::atomic<unsigned> users{1};

    void share() { users.fetch_add(1, std::memory_order_relaxed); }
    void leave() {
        if (users.fetch_sub(1, std::memory_order_acq_rel) == 1)
            destroy(*this);
    }

    /// One more user for a while.
    struct Hold {
        explicit Hold(Stored& stored) : stored(stored) { stored.share(); }
        Hold(const Hold&) = delete;
        ~Hold() { stored.leave(); }
        Stored& stored;
    };
};

template <class F, class Result, class... Args>
struct StoredAs final : Stored<Result, Args...> {
    F function;

    explicit StoredAs(F&& function) : Stored<Result, Args...>{&call, &destroyIn}, function(std::move(function)) {}

    static Result call(Stored<Result, Args...>& stored, Args&&... args) {
        F& function = static_cast<StoredAs&>(stored).function;
        if constexpr (std::is_void_v<Result>) {
            if constexpr (std::is_invocable_v<F&, Args...>)
                function(std::forward<Args>(args)...);
            else
                function();
        } else if constexpr (std::is_invocable_r_v<Result, F&, Args...>) {
            return function(std::forward<Args>(args)...);
        } else {
            return function();
        }
    }

    static void destroyIn(Stored<Result, Args...>& stored) noexcept {
        auto* self = static_cast<StoredAs*>(&stored);
        self->~StoredAs();
        blocks::give(self, sizeof(StoredAs));
    }
};

} // namespace detail

template <class Signature>
class Callback;

/// The only way in which a function is stored. Calling an empty one, or one whose owner is gone, does nothing and
/// answers a default value. An error inside goes to the error handler and no further. It may replace or destroy
/// itself while it runs, and copying it allocates nothing. Its function lives in a pooled block, so that making one
/// allocates nothing either once blocks of its size have come back.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <detail::Fits<Result, Args...> F>
    Callback(Bound<F> bound) : _lifetime(std::move(bound.lifetime)) {
        using Block = detail::StoredAs<F, Result, Args...>;
        static_assert(alignof(Block) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "a callback's function is over-aligned");
        void* memory = blocks::take(sizeof(Block));
        try {
            _function = new (memory) Block(std::move(bound.function));
        } catch (...) {
            blocks::give(memory, sizeof(Block));
            throw;
        }
    }

    /// A lambda that captures nothing needs no owner.
    template <class F>
        requires std::is_empty_v<F> && detail::Fits<F, Result, Args...> Callback(F function)
            : Callback(unowned(function)) {}

        Callback(const Callback& other) : _lifetime(other._lifetime), _function(other._function) {
            if (_function)
                _function->share();
        }
        Callback(Callback&& other) noexcept
            : _lifetime(std::move(other._lifetime)), _function(std::exchange(other._function, nullptr)) {}
        Callback& operator=(Callback other) noexcept {
            // The old function is let go last, since it may be the one that is running and assigning.
            std::swap(_lifetime, other._lifetime);
            std::swap(_function, other._function);
            return *this;
        }
        ~Callback() {
            if (_function)
                _function->leave();
        }

        explicit operator bool() const {
            return _function && _lifetime.isAlive();
        }
        const Lifetime& lifetime() const {
            return _lifetime;
        }

        Result operator()(Args... args) const {
            if (*this) {
                // Both are held while it runs, since it may destroy its owner or itself.
                const typename Function::Hold function(*_function);
                const auto owner = _lifetime.pin();
                try {
                    return function.stored.invoke(function.stored, std::forward<Args>(args)...);
                } catch (...) {
                    reportCurrentException();
                }
            }
            return Result();
        }

    private:
        using Function = detail::Stored<Result, Args...>;

        Lifetime _lifetime;
        Function* _function = nullptr;
};

} // namespace brim
