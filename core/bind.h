// Turning a plain C++ lambda into an embedded function, so that a formula reads as arithmetic:
//
//   fn([](double level, double x) { return level * x + 5; })
//
// Every argument is checked before any is converted; if one does not fit its parameter the call
// returns nothing (an embedded function is total: it never throws out of a call). Parameters:
//   double            a number
//   Finite            a finite number: a level, count, floor or time (NaN and the infinities do not fit)
//   int, int64_t      a number with an exact whole value in range
//   bool              any value, by the game's truth
//   std::string_view  a string
//   Table&            a table
//   Value             anything (nil for a missing argument)
//   std::optional<T>  nil or absent gives std::nullopt, else as T
// Results: void gives nothing; std::optional<T> nothing or one; std::tuple<...> several;
// Values as they are; anything a Value can be made from, one.
//
// A function made by fn() also says, through `typed(f)`, what it takes and which argument of a call
// would not fit (`misfit`), so that a caller can tell why a call returned nothing.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/value.h"

namespace gc {

// The parameter type of a number that must be finite: where a function's argument is a level, a
// count, a floor or a time, NaN or an infinity does not fit it, and the call returns nothing. The one
// place of that rule; the function reads the parameter as a double.
struct Finite {
  // Made from a double as well, so that mixing one with an int (`count > 0 ? count : 1`) is ambiguous
  // and fails to compile, where it would otherwise convert the number to int.
  constexpr Finite(double v) noexcept : value(v) {}
  constexpr operator double() const noexcept { return value; }
  double value;
};

namespace bind_detail {

template <class T>
struct Arg;

template <>
struct Arg<double> {
  static bool ok(const Value& v) noexcept { return v.is_number(); }
  static double get(const Value& v) noexcept { return v.number(); }
  static std::string kind() { return "a number"; }
};

template <>
struct Arg<Finite> {
  static bool ok(const Value& v) noexcept { return v.is_number() && std::isfinite(v.number()); }
  static Finite get(const Value& v) noexcept { return Finite{v.number()}; }
  static std::string kind() { return "a finite number"; }
};

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct Arg<I> {
  static bool ok(const Value& v) noexcept {
    if (!v.is_number()) return false;
    // The bounds as exact doubles: max() itself rounds up to 2^digits, which is out of range.
    constexpr double below = static_cast<double>(std::numeric_limits<I>::max() / 2 + 1) * 2.0;
    constexpr double lowest = static_cast<double>(std::numeric_limits<I>::min());
    const double d = v.number();
    return std::floor(d) == d && d >= lowest && d < below;
  }
  static I get(const Value& v) noexcept { return static_cast<I>(v.number()); }
  static std::string kind() { return "a whole number"; }
};

template <>
struct Arg<bool> {
  static bool ok(const Value&) noexcept { return true; }
  static bool get(const Value& v) noexcept { return v.truthy(); }
  static std::string kind() { return "any value (its truth)"; }
};

template <>
struct Arg<std::string_view> {
  static bool ok(const Value& v) noexcept { return v.is_string(); }
  static std::string_view get(const Value& v) noexcept { return v.str(); }
  static std::string kind() { return "a string"; }
};

template <>
struct Arg<Value> {
  static bool ok(const Value&) noexcept { return true; }
  static const Value& get(const Value& v) noexcept { return v; }
  static std::string kind() { return "any value"; }
};

template <>
struct Arg<Table> {
  static bool ok(const Value& v) noexcept { return v.is_table(); }
  static Table& get(const Value& v) noexcept { return *v.table(); }
  static std::string kind() { return "a table"; }
};

template <class T>
struct Arg<std::optional<T>> {
  static bool ok(const Value& v) noexcept { return v.is_nil() || Arg<T>::ok(v); }
  static std::optional<T> get(const Value& v) noexcept {
    if (v.is_nil()) return std::nullopt;
    return Arg<T>::get(v);
  }
  static std::string kind() { return Arg<T>::kind() + " or nil"; }
};

template <class T>
using arg_t = Arg<std::remove_cvref_t<T>>;

// How a parameter takes numbers: not at all, only finite ones, or any.
enum class Numbers { none, finite, any };
template <class T>
struct numbers_of : std::integral_constant<Numbers, Numbers::none> {};
template <>
struct numbers_of<double> : std::integral_constant<Numbers, Numbers::any> {};
template <>
struct numbers_of<Finite> : std::integral_constant<Numbers, Numbers::finite> {};
template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct numbers_of<I>
    : std::integral_constant<Numbers, Numbers::finite> {
};
template <class T>
struct numbers_of<std::optional<T>> : numbers_of<T> {};

// A function takes finite numbers only when it takes a number and every number it takes is finite.
template <class... A>
inline constexpr bool finite_domain_v = ((numbers_of<std::remove_cvref_t<A>>::value == Numbers::finite) || ...) &&
                                        ((numbers_of<std::remove_cvref_t<A>>::value != Numbers::any) && ...);

template <class R>
[[gnu::always_inline]] inline void put(Values& out, R&& r) {
  using D = std::remove_cvref_t<R>;
  if constexpr (std::is_same_v<D, Values>) {
    out = std::forward<R>(r);
  } else if constexpr (requires {
                         typename D::value_type;
                         r.has_value();
                       } &&
                       !std::is_same_v<D, std::string>) {
    if (r) out.push_back(Value(*std::forward<R>(r)));
  } else if constexpr (requires { std::tuple_size<D>::value; }) {
    std::apply([&](auto&&... xs) { (out.push_back(Value(std::forward<decltype(xs)>(xs))), ...); }, std::forward<R>(r));
  } else {
    out.push_back(Value(std::forward<R>(r)));
  }
}

// The first value `put` would write: the result of a one-value call.
template <class R>
[[gnu::always_inline]] inline Value first(R&& r) {
  using D = std::remove_cvref_t<R>;
  if constexpr (std::is_same_v<D, Values>) {
    return r.first();
  } else if constexpr (requires {
                         typename D::value_type;
                         r.has_value();
                       } &&
                       !std::is_same_v<D, std::string>) {
    return r ? Value(*std::forward<R>(r)) : Value();
  } else if constexpr (requires { std::tuple_size<D>::value; }) {
    if constexpr (std::tuple_size<D>::value == 0) {
      return Value();
    } else {
      return Value(std::get<0>(std::forward<R>(r)));
    }
  } else {
    return Value(std::forward<R>(r));
  }
}

// Whether a result type gives at most one number: such a native answers a number call directly.
template <class R>
struct gives_number : std::bool_constant<Arithmetic<R>> {};
template <class N>
struct gives_number<std::optional<N>> : std::bool_constant<Arithmetic<N>> {};
template <class R>
inline constexpr bool gives_number_v = gives_number<std::remove_cvref_t<R>>::value;

// Whether a parameter takes a number, and nothing else a caller could pass: a number call may give
// it a double directly.
template <class T>
inline constexpr bool takes_number_v = numbers_of<std::remove_cvref_t<T>>::value != Numbers::none;

// What a typed native takes, readable without knowing its C++ type.
class Typed {
 public:
  virtual ~Typed() = default;
  // What each parameter takes, in order ("a number", "a table", ...).
  virtual std::vector<std::string> parameters() const = 0;
  // The 0-based index of the first argument that does not fit its parameter; nullopt when all fit.
  virtual std::optional<std::size_t> misfit(std::span<const Value> args) const noexcept = 0;
};

template <class F, class R, class... A>
class Native final : public Function, public Typed {
 public:
  Native(F f, Value name) : Function(std::move(name)), f_(std::move(f)) {
    if constexpr (entry_v) set_entry<takes_number_v<A>...>(&entry_at);
  }
  bool finite_domain() const noexcept override { return finite_domain_v<A...>; }

  std::vector<std::string> parameters() const override { return {arg_t<A>::kind()...}; }
  std::optional<std::size_t> misfit(std::span<const Value> args) const noexcept override {
    return misfit_at(args, std::index_sequence_for<A...>{});
  }

 protected:
  void invoke(std::span<const Value> args, Values& out) const override {
    invoke_at(args, out, std::index_sequence_for<A...>{});
  }
  Value invoke_one(std::span<const Value> args) const override {
    return invoke_one_at(args, std::index_sequence_for<A...>{});
  }
  detail::Number invoke_number(std::span<const Value> args) const override {
    if constexpr (gives_number_v<R>) {
      return invoke_number_at(args, std::index_sequence_for<A...>{});
    } else {
      return Function::invoke_number(args);
    }
  }

 private:
  // Missing arguments read as nil (a constant: no guard on the call path).
  static const Value& at(std::span<const Value> args, std::size_t i) noexcept {
    return i < args.size() ? args[i] : nil;
  }
  template <std::size_t... I>
  static std::optional<std::size_t> misfit_at([[maybe_unused]] std::span<const Value> args,
                                              std::index_sequence<I...>) noexcept {
    std::optional<std::size_t> first;
    ((first || arg_t<A>::ok(at(args, I)) || (first = I, true)), ...);
    return first;
  }
  template <std::size_t... I>
  void invoke_at(std::span<const Value> args, Values& out, std::index_sequence<I...>) const {
    if (!(arg_t<A>::ok(at(args, I)) && ...)) return;
    if constexpr (std::is_void_v<R>) {
      f_(arg_t<A>::get(at(args, I))...);
    } else {
      put(out, f_(arg_t<A>::get(at(args, I))...));
    }
  }
  template <std::size_t... I>
  Value invoke_one_at(std::span<const Value> args, std::index_sequence<I...>) const {
    if (!(arg_t<A>::ok(at(args, I)) && ...)) return {};
    if constexpr (std::is_void_v<R>) {
      f_(arg_t<A>::get(at(args, I))...);
      return {};
    } else {
      return first(f_(arg_t<A>::get(at(args, I))...));
    }
  }
  // Flattened: a formula's own result (an optional, whose one-byte flag GCC stores and reloads as a
  // word when it crosses a call) never leaves this frame, and what the formula asks is inlined.
  template <std::size_t... I>
  [[gnu::flatten]] detail::Number invoke_number_at([[maybe_unused]] std::span<const Value> args,
                                                   std::index_sequence<I...>) const {
    if (!(arg_t<A>::ok(at(args, I)) && ...)) return detail::no_number;
    return as_number(f_(arg_t<A>::get(at(args, I))...));
  }
  // A number result (or an optional one) as a number call gives it back.
  template <class N>
  [[gnu::always_inline]] static detail::Number as_number(const N& r) noexcept {
    if constexpr (Arithmetic<N>) {
      return {static_cast<double>(r), 1};
    } else {
      if (!r) return detail::no_number;
      return {static_cast<double>(*r), 1};
    }
  }
  // The entry: every parameter takes a number or any value, and the result is a number. Each number
  // is checked as its parameter takes it (a Finite refuses NaN, an int a fraction), as a call with
  // values would; a value is passed as it is.
  template <class P>
  static constexpr bool any_value_v = std::is_same_v<std::remove_cvref_t<P>, Value>;
  template <class P>
  static constexpr bool entry_param_v = takes_number_v<P> || any_value_v<P>;
  static constexpr bool entry_v = gives_number_v<R> && (entry_param_v<A> && ...) && sizeof...(A) <= max_entry_arity;
  // What the entry takes for a parameter: a double for a number, the address of a value.
  template <class P>
  using entry_param_t = std::conditional_t<takes_number_v<P>, double, const Value*>;
  // Flattened with the call's own context switch and handler, so that a formula that reads nothing
  // of its context leaves the thread's context untouched. Made only where entry_v holds. Aligned to
  // a cache line, so that a formula's time is its own code's, not that of where the linker happened
  // to put it among its neighbours (up to a tenth of a damage formula's time).
  [[gnu::flatten, gnu::aligned(64)]] static detail::Number entry_at(const Function* self,
                                                                    entry_param_t<A>... args) noexcept {
    const Native* n = static_cast<const Native*>(self);
    return n->guarded(detail::no_number, [&]() -> detail::Number {
      if (!(entry_ok<A>(args) && ...)) return detail::no_number;
      return as_number(n->f_(entry_arg<A>(args)...));
    });
  }
  template <class P>
  [[gnu::always_inline]] static bool entry_ok([[maybe_unused]] entry_param_t<P> a) noexcept {
    if constexpr (takes_number_v<P>) {
      return arg_t<P>::ok(Value(a));
    } else {
      return true;
    }
  }
  template <class P>
  [[gnu::always_inline]] static decltype(auto) entry_arg(entry_param_t<P> a) noexcept {
    if constexpr (takes_number_v<P>) {
      return arg_t<P>::get(Value(a));
    } else {
      return static_cast<const Value&>(*a);
    }
  }
  F f_;
};

template <class M>
struct Signature;
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> {
  template <class F>
  using native = Native<F, R, A...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> {
  template <class F>
  using native = Native<F, R, A...>;
};
template <class R, class... A>
struct Signature<R (*)(A...)> {
  template <class F>
  using native = Native<F, R, A...>;
};

// A function over the raw argument list, for natives that take any number of arguments.
template <class F>
class Raw final : public Function {
 public:
  Raw(F f, Value name) : Function(std::move(name)), f_(std::move(f)) {}

 protected:
  void invoke(std::span<const Value> args, Values& out) const override { put(out, f_(args)); }
  Value invoke_one(std::span<const Value> args) const override { return first(f_(args)); }

 private:
  F f_;
};

}  // namespace bind_detail

// The whole number `v` holds as an I, or nothing when it is no number, not whole or out of I's range;
// the one check to pass before a number from outside becomes an integer.
template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) std::optional<I> whole_number(const Value& v)
noexcept {
  if (!bind_detail::Arg<I>::ok(v)) return std::nullopt;
  return bind_detail::Arg<I>::get(v);
}

// The same, within lo..hi.
template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) std::optional<I> whole_number(const Value& v, I lo, I hi)
noexcept {
  const std::optional<I> n = whole_number<I>(v);
  if (!n || *n < lo || *n > hi) return std::nullopt;
  return n;
}

// An embedded function from a lambda (or function pointer) with typed parameters.
template <class F>
Value fn(F f, Value name = Value()) {
  using D = std::decay_t<F>;
  if constexpr (std::is_pointer_v<D>) {
    using N = typename bind_detail::Signature<D>::template native<D>;
    return Value(static_cast<Function*>(new N(f, std::move(name))));
  } else {
    using N = typename bind_detail::Signature<decltype(&D::operator())>::template native<D>;
    return Value(static_cast<Function*>(new N(std::move(f), std::move(name))));
  }
}

// A function held by a caller that calls it with N numbers and takes its number, as a server holds a
// combat formula: a native formula is called through its own entry (no argument list, no Value made,
// the number back in registers); any other function value through `call_number`. Calling gives
// what `call_number` gives with the same numbers.
template <std::size_t N>
class NumberFormula {
 public:
  NumberFormula() = default;
  explicit NumberFormula(Value f) : f_(std::move(f)) {
    if (f_.is_function()) {
      native_ = f_.function();
      entry_ = entry_of(*native_, std::make_index_sequence<N>{});
    }
  }
  // A formula moved from holds no function and gives nothing, as one made empty: its entry goes
  // with the function, never left behind to be called on a function it no longer holds.
  NumberFormula(const NumberFormula&) = default;
  NumberFormula(NumberFormula&& o) noexcept
      : f_(std::move(o.f_)), native_(std::exchange(o.native_, nullptr)), entry_(std::exchange(o.entry_, nullptr)) {}
  NumberFormula& operator=(const NumberFormula&) = default;
  NumberFormula& operator=(NumberFormula&& o) noexcept {
    f_ = std::move(o.f_);
    native_ = std::exchange(o.native_, nullptr);
    entry_ = std::exchange(o.entry_, nullptr);
    return *this;
  }
  template <class... D>
  requires(sizeof...(D) == N && (std::is_convertible_v<D, double> && ...)) [[gnu::always_inline]] std::optional<double>
  operator()(D... d) const noexcept {
    if (entry_) return native_->call_entry(entry_, static_cast<double>(d)...).get();
    const Value args[] = {Value(static_cast<double>(d))...};
    return f_.call_number(args);
  }
  const Value& function() const noexcept { return f_; }

 private:
  // The entry of N numbers.
  template <std::size_t... I>
  static auto entry_of(const Function& f, std::index_sequence<I...>) noexcept {
    return f.entry<(I < N)...>();
  }
  using Entry = decltype(entry_of(std::declval<const Function&>(), std::make_index_sequence<N>{}));
  Value f_;
  const Function* native_ = nullptr;  // f_'s function, read with no check of its kind
  Entry entry_ = nullptr;
};

// The parameters of a function made by fn(); nullptr for any other value.
inline const bind_detail::Typed* typed(const Value& f) noexcept {
  return f.is_function() ? dynamic_cast<const bind_detail::Typed*>(f.function()) : nullptr;
}

// An embedded function over the raw argument span: f(std::span<const Value>) returning a result.
template <class F>
Value raw_fn(F f, Value name = Value()) {
  return Value(static_cast<Function*>(new bind_detail::Raw<std::decay_t<F>>(std::move(f), std::move(name))));
}

}  // namespace gc
