// A function that is offered some arguments and takes as many of the leading ones as it declares.
#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform {
namespace detail {

template <class F, class Arguments, std::size_t... I>
constexpr bool Accepts(std::index_sequence<I...>) {
  return std::is_invocable_v<F&, std::tuple_element_t<I, Arguments>...>;
}

// How many leading arguments F takes; -1 when no number of them fits.
template <class F, class Arguments, int N = std::tuple_size_v<Arguments>>
constexpr int Arity() {
  if constexpr (N < 0) {
    return -1;
  } else if constexpr (Accepts<F, Arguments>(std::make_index_sequence<N>())) {
    return N;
  } else {
    return Arity<F, Arguments, N - 1>();
  }
}

template <class F, class Arguments, std::size_t... I>
decltype(auto) CallWith(F& function, [[maybe_unused]] Arguments arguments,
                        std::index_sequence<I...>) {
  return function(std::get<I>(arguments)...);
}

}  // namespace detail

template <class Signature>
class Function;

// Like std::function, but it drops the trailing arguments that its target does not take.
template <class Result, class... Args>
class Function<Result(Args...)> {
  using Offered = std::tuple<Args&...>;

 public:
  Function() = default;
  Function(std::nullptr_t) {}
  template <class F>
  requires(!std::is_same_v<F, Function> && detail::Arity<F, Offered>() >= 0) Function(F target) {
    if constexpr (std::is_constructible_v<bool, F> && !std::is_convertible_v<F, bool>) {
      if (!target) return;  // another kind of function object, and an empty one
    }
    call_ = [target = std::move(target)](Args... args) mutable -> Result {
      using Taken = std::make_index_sequence<detail::Arity<F, Offered>()>;
      return static_cast<Result>(detail::CallWith(target, Offered(args...), Taken()));
    };
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  Result operator()(Args... args) const { return call_(args...); }

 private:
  std::function<Result(Args...)> call_;
};

template <class... Args>
using Handler = Function<void(Args...)>;

}  // namespace platform
