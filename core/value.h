// The dynamic value model that every table is made of: nil, boolean, number, string, table, function.
//
// A Value is sixteen bytes: a kind tag and a payload (a double, a boolean or one pointer to a
// reference-counted object). Scalars never allocate.
//
// Ownership: every value belongs to the context (the environment) it was made in. Counts are not
// atomic, so a context and everything made in it is used by one thread at a time; it may be handed
// to another thread (with the synchronisation of the hand-over itself), and distinct contexts may
// run on distinct threads at once. A function runs in the context that built it, whichever is
// current where it is called.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace gc {

enum class Kind : std::uint8_t { nil, boolean, number, string, table, function };

std::string_view kind_name(Kind k) noexcept;

class Value;
class Table;
class Function;
class Values;
class Context;

// Base of everything a Value points to.
struct Object {
  std::uint32_t refs = 0;
  virtual ~Object() = default;
};

// Immutable string with its hash computed once. Strings of up to `intern_limit` bytes made inside
// a context are interned in it, so the keys of one environment's tables are one object each and a
// lookup by such a key compares pointers. Strings of different contexts (or of none) are still
// equal by their text: interning saves work and memory, it never decides equality.
// The text lies in the same allocation, right after the object, so the object keeps only its size
// (in the tail padding of Object): 32 bytes a string.
struct Str final : Object {
  static constexpr std::size_t intern_limit = 64;

 private:
  std::uint32_t size_;

 public:
  std::size_t hash;
  Context* owner = nullptr;  // the context that interned it; nullptr when interned nowhere
  // The bytes after the object, followed by a NUL.
  std::string_view text() const noexcept { return {reinterpret_cast<const char*>(this + 1), size_}; }
  std::size_t size() const noexcept { return size_; }
  // A string of this text (whose hash is `hash`, when known), with no count yet.
  static Str* make(std::string_view s);
  static Str* make(std::string_view s, std::size_t hash);
  // Freed as the block it was allocated as, whatever its size.
  static void operator delete(void* p) noexcept { ::operator delete(p); }
  ~Str() override;

 private:
  Str(std::string_view s, std::size_t h) noexcept;
};

namespace detail {
std::uint64_t seed_once() noexcept;
// Made on first use (a string may be hashed while other statics are still being made).
[[gnu::always_inline]] inline std::uint64_t hash_seed() noexcept {
  static const std::uint64_t seed = seed_once();
  return seed;
}
inline std::uint64_t mix(std::uint64_t x) noexcept {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  x ^= x >> 31;
  return x;
}
}  // namespace detail

// Inline, so that the hash of a key written in the code unrolls for its known length.
inline std::size_t hash_bytes(std::string_view s) noexcept {
  // Eight bytes at a time from a seeded start, the length folded in, then mixed so that every bit
  // of the state reaches the slot bits: a key of a dozen bytes costs two steps, not a dozen.
  const char* p = s.data();
  std::size_t n = s.size();
  std::uint64_t h = detail::hash_seed() ^ (n * 0x9e3779b97f4a7c15ull);
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  }
  // The last bytes as whole loads (two that may overlap), never byte stores read back as a word.
  if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    h = (h ^ (static_cast<std::uint64_t>(a) << 32 | b)) * 0xc4ceb9fe1a85ec53ull;
  } else if (n) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    h = (h ^ (std::uint64_t{u[0]} << 16 | std::uint64_t{u[n / 2]} << 8 | u[n - 1])) * 0xc4ceb9fe1a85ec53ull;
  }
  return static_cast<std::size_t>(detail::mix(h));
}

// The first and last sizeof(W) bytes of two texts of n >= sizeof(W) bytes (they may overlap).
template <class W>
inline bool same_ends(const char* a, const char* b, std::size_t n) noexcept {
  W a1, b1, a2, b2;
  std::memcpy(&a1, a, sizeof(W));
  std::memcpy(&b1, b, sizeof(W));
  std::memcpy(&a2, a + n - sizeof(W), sizeof(W));
  std::memcpy(&b2, b + n - sizeof(W), sizeof(W));
  return ((a1 ^ b1) | (a2 ^ b2)) == 0;
}

// Texts of up to sixteen bytes compare as two loads each, with no call.
inline bool same_bytes(const char* a, const char* b, std::size_t n) noexcept {
  if (n > 16) return std::memcmp(a, b, n) == 0;
  if (n >= 8) return same_ends<std::uint64_t>(a, b, n);
  if (n >= 4) return same_ends<std::uint32_t>(a, b, n);
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

template <class T>
concept Arithmetic = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

class Value {
 public:
  constexpr Value() noexcept : kind_(Kind::nil), num_(0) {}
  template <class B>
  requires std::same_as<B, bool>
  constexpr Value(B b) noexcept : kind_(Kind::boolean), bool_(b) {}
  template <Arithmetic N>
  constexpr Value(N n) noexcept : kind_(Kind::number), num_(static_cast<double>(n)) {}
  Value(std::string_view s);
  // Text written in the code (a key literal, or any array of characters, read up to its first NUL
  // and never past its end) is interned once per context and place: the context remembers the
  // string of each such address and checks it against the text there, so the next build finds it
  // with no hashing and no call.
  template <std::size_t N>
  Value(const char (&s)[N]) : Value(s, text_length(s), Text{}) {}
  // The length of the text in an array, never past its end; a constant for a literal.
  template <std::size_t N>
  static std::size_t text_length(const char (&s)[N]) noexcept {
    return s[N - 1] == '\0' ? std::char_traits<char>::length(s) : ::strnlen(s, N);
  }
  // The same for text at a pointer, up to its NUL.
  template <class P>
  requires(std::same_as<P, const char*> || std::same_as<P, char*>) Value(P s) : Value(s, std::strlen(s), Text{}) {}
  Value(const std::string& s) : Value(std::string_view(s)) {}
  Value(std::nullptr_t) = delete;  // a null pointer is never a string
  // A string interned in no context: for a key that code keeps beside every environment (a static
  // method name), so that it belongs to none of them and may be read from any thread.
  static Value unshared(std::string_view s);
  explicit Value(Table* t) noexcept;
  explicit Value(Function* f) noexcept;

  // The payload is copied as bytes, whichever member of the union is in use (reading `num_` of a
  // value that holds a pointer would read an inactive member).
  Value(const Value& o) noexcept : kind_(o.kind_) {
    copy_payload(*this, o);
    retain();
  }
  Value(Value&& o) noexcept : kind_(o.kind_) {
    copy_payload(*this, o);
    o.kind_ = Kind::nil;
  }
  Value& operator=(const Value& o) noexcept {
    Value tmp(o);
    swap(tmp);
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    Value tmp(std::move(o));
    swap(tmp);
    return *this;
  }
  ~Value() { release(); }
  void swap(Value& o) noexcept {
    std::swap(kind_, o.kind_);
    unsigned char held[sizeof num_];
    std::memcpy(held, &num_, sizeof held);
    copy_payload(*this, o);
    std::memcpy(&o.num_, held, sizeof held);
  }

  Kind kind() const noexcept { return kind_; }
  bool is_nil() const noexcept { return kind_ == Kind::nil; }
  bool is_bool() const noexcept { return kind_ == Kind::boolean; }
  bool is_number() const noexcept { return kind_ == Kind::number; }
  bool is_string() const noexcept { return kind_ == Kind::string; }
  bool is_table() const noexcept { return kind_ == Kind::table; }
  bool is_function() const noexcept { return kind_ == Kind::function; }
  // The game's truth: only nil and false are false; 0 and "" are true.
  bool truthy() const noexcept { return !(kind_ == Kind::nil || (kind_ == Kind::boolean && !bool_)); }
  explicit operator bool() const noexcept { return truthy(); }

  // Unchecked accessors: call only after testing the kind.
  bool boolean() const noexcept { return bool_; }
  double number() const noexcept { return num_; }
  std::string_view str() const noexcept { return static_cast<Str*>(obj_)->text(); }
  const Str* str_obj() const noexcept { return static_cast<Str*>(obj_); }

  // Checked accessors: nullptr or the fallback where the kind differs.
  Table* table() const noexcept;
  Function* function() const noexcept;
  double number_or(double fallback) const noexcept { return kind_ == Kind::number ? num_ : fallback; }
  std::string_view str_or(std::string_view fallback) const noexcept { return kind_ == Kind::string ? str() : fallback; }

  // Reads never mutate: indexing a non-table, or a missing key, gives nil.
  Value get(const Value& key) const noexcept;
  Value operator[](const Value& key) const noexcept { return get(key); }
  // Writes into a table value; false (and nothing written) when this is no table or the key is invalid.
  bool set(const Value& key, Value v) const;

  // Calls a function value; calling anything else gives nothing.
  Values call(std::span<const Value> args) const noexcept;
  template <class... A>
  Values operator()(A&&... args) const noexcept;
  // The first result alone (nil for none): the same call without a result list, for a caller that
  // takes one value (a formula's number).
  Value call_one(std::span<const Value> args) const noexcept;
  template <class... A>
  Value one(A&&... args) const noexcept;
  // The first result as a number; nothing when it is none or no number. The path of a caller that
  // computes with a formula's number: the number comes back in a register, no Value is made.
  [[gnu::always_inline]] std::optional<double> call_number(std::span<const Value> args) const noexcept;
  // The same with the arguments as they are. The values passed are borrowed for the call, not
  // counted, so a server's call with its fighters touches no count: each must stay alive through
  // the call by the caller's own hold (a value of its own or a temporary, not a reference into a
  // table the function may change).
  template <class... A>
  [[gnu::always_inline]] std::optional<double> number_of(A&&... args) const noexcept;

  // Identity of the referenced object (tables, functions, strings); 0 for scalars.
  const void* identity() const noexcept { return kind_ >= Kind::string ? obj_ : nullptr; }

  // Raw equality as the game's `==`: numbers and strings by value, tables and functions by identity.
  friend bool operator==(const Value& a, const Value& b) noexcept;

 private:
  struct Text {};
  Value(const char* p, std::size_t n, Text);
  // The text's string when the context has not remembered it (or there is none).
  void set_text(const char* p, std::size_t n);
  template <class... A>
  friend class CallArgs;
  struct Borrow {};
  // A copy that takes no count: an argument its caller holds for the call. Such a copy is never
  // destroyed.
  Value(Borrow, const Value& o) noexcept : kind_(o.kind_) { copy_payload(*this, o); }
  static void copy_payload(Value& to, const Value& from) noexcept { std::memcpy(&to.num_, &from.num_, sizeof to.num_); }

  void retain() const noexcept {
    if (kind_ >= Kind::string) ++obj_->refs;
  }
  void release() noexcept {
    if (kind_ >= Kind::string && --obj_->refs == 0) destroy();
  }
  void destroy() noexcept;

  friend class Table;
  friend class Shape;
  friend class HeldKey;
  Kind kind_;
  // In the padding after the kind: a table writes the low half of a key's hash here in its slots,
  // so that a probe passes the other keys of a chain without reading their strings (and a slot says
  // where its key's probe starts). Nothing else reads or copies it.
  std::uint32_t tag_;
  union {
    bool bool_;
    double num_;
    Object* obj_;
  };
};
static_assert(sizeof(Value) == 16);

inline const Value nil{};

// A list of values (arguments or results): up to six live inline, more spill to the heap. Only
// the slots in use are constructed, so an empty or one-value list costs next to nothing.
class Values {
 public:
  static constexpr std::size_t inline_capacity = 6;
  Values() noexcept = default;
  Values(Value v) { push_back(std::move(v)); }
  Values(std::initializer_list<Value> vs) {
    for (const Value& v : vs) push_back(v);
  }
  Values(const Values& o) {
    for (const Value& v : o) push_back(v);
  }
  Values(Values&& o) noexcept { take(o); }
  Values& operator=(const Values& o) {
    if (this != &o) {
      Values tmp(o);
      clear();
      take(tmp);
    }
    return *this;
  }
  Values& operator=(Values&& o) noexcept {
    if (this != &o) {
      clear();
      take(o);
    }
    return *this;
  }
  ~Values() { clear(); }

  void push_back(Value v) {
    if (size_ == cap_) grow();
    new (data_ + size_) Value(std::move(v));
    ++size_;
  }
  void clear() noexcept {
    for (std::size_t i = 0; i < size_; ++i) data_[i].~Value();
    size_ = 0;
    if (data_ != inline_data()) {
      ::operator delete(data_);
      data_ = inline_data();
      cap_ = inline_capacity;
    }
  }
  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  // Missing positions read as nil, as arguments do.
  const Value& operator[](std::size_t i) const noexcept { return i < size_ ? data_[i] : nil_; }
  const Value& first() const noexcept { return (*this)[0]; }

  const Value* begin() const noexcept { return data_; }
  const Value* end() const noexcept { return data_ + size_; }
  std::span<const Value> span() const noexcept { return {data_, size_}; }
  std::vector<Value> to_vector() const { return {begin(), end()}; }

 private:
  Value* inline_data() noexcept { return reinterpret_cast<Value*>(storage_); }
  void grow() {
    std::size_t cap = cap_ * 2;
    Value* d = static_cast<Value*>(::operator new(cap * sizeof(Value)));
    for (std::size_t i = 0; i < size_; ++i) {
      new (d + i) Value(std::move(data_[i]));
      data_[i].~Value();
    }
    if (data_ != inline_data()) ::operator delete(data_);
    data_ = d;
    cap_ = cap;
  }
  // Moves o's values here; this list must be empty and inline.
  void take(Values& o) noexcept {
    if (o.data_ != o.inline_data()) {
      data_ = o.data_;
      cap_ = o.cap_;
      size_ = o.size_;
      o.data_ = o.inline_data();
      o.cap_ = inline_capacity;
    } else {
      for (std::size_t i = 0; i < o.size_; ++i) {
        new (data_ + i) Value(std::move(o.data_[i]));
        o.data_[i].~Value();
      }
      size_ = o.size_;
    }
    o.size_ = 0;
  }

  inline static const Value nil_{};
  Value* data_ = inline_data();
  std::size_t size_ = 0;
  std::size_t cap_ = inline_capacity;
  alignas(Value) unsigned char storage_[inline_capacity * sizeof(Value)];
};

// What an environment is to the core: where the faults of its functions go. The runtime's
// environment (`rt::Env`) is the one implementation.
class Host {
 public:
  virtual void fault(std::string_view function, std::string_view what) noexcept = 0;

 protected:
  ~Host() = default;
};

class InternSet;

namespace detail {
struct ShapeLayout;
}  // namespace detail

namespace detail {
// A number result as a function gives it back: the flag a full word, so that it travels in a
// register beside the number (an optional's one-byte flag is stored and reloaded as a word, which
// stalls).
struct Number {
  double value;
  std::uint64_t ok;
  std::optional<double> get() const noexcept {
    if (!ok) return std::nullopt;
    return value;
  }
};
inline constexpr Number no_number{0, 0};
}  // namespace detail

// The part of an environment its values share: its host and the strings interned in it. The
// environment holds it, and so does every function built in it, so that a function that outlives
// its environment still runs (with no host: it reads nothing of the game). Counts are plain, as
// for values.
class Context {
 public:
  // A new context with one count, for its owner.
  static Context* make(Host* host);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  void retain() noexcept { ++refs_; }
  void release() noexcept {
    if (--refs_ == 0) delete this;
  }
  Host* host() const noexcept { return host_; }
  // The owner is going: its functions run with no host from now on.
  void detach() noexcept { host_ = nullptr; }

  // The interned string with this text, made on first use.
  Str* intern(std::string_view s, std::size_t hash);
  void forget(const Str* s) noexcept;
  // The interned string of the NUL-terminated text at `p`, remembered by its address (and checked
  // against the text, which may have changed since): literal keys cost no hashing after the first
  // build. The context holds a count on each string it remembers, at most `literal_slots` of them.
  Str* literal(const char* p, std::size_t n) {
    if (literals_)
      if (Str* s = remembered_at(entry(p), p, n)) return s;
    return new_literal(p, n);
  }
  // The same for a text of up to sixteen bytes, nullptr where it is not remembered: a few loads and
  // compares, with no call, for a constructor that leaves every other case to `literal`.
  [[gnu::always_inline]] Str* remembered(const char* p, std::size_t n) const noexcept {
    if (!literals_ || n > 16) return nullptr;
    return remembered_at(entry(p), p, n);
  }
  static constexpr std::size_t literal_slots = 1024;
  // The string of the Key with this index, interned here on first use (a Key's lookup).
  const Value& key(std::uint32_t index, std::string_view text) {
    if (index < keys_.size() && !keys_[index].is_nil()) return keys_[index];
    return new_key(index, text);
  }
  // Where the layout of the Shape with this index is kept in this context (nullptr until its first use).
  detail::ShapeLayout*& shape_layout(std::uint32_t index) {
    if (index >= shapes_.size()) shapes_.resize(index + 1, nullptr);
    return shapes_[index];
  }
  // The place of the records whose keys have this hash: the keys last seen there, and their
  // layout once they were seen twice in a row (most records of a build have keys of their own, and
  // never come again).
  struct RecordPlace {
    std::uint64_t id = 0;
    detail::ShapeLayout* layout = nullptr;  // owned; nullptr until laid out
  };
  static constexpr std::size_t record_places = 512;
  RecordPlace& record_place(std::uint64_t hash) {
    if (!records_) records_ = new RecordPlace[record_places]();
    return records_[hash >> 55];
  }

  // Blocks of the small tables made in this context, kept for reuse when they go: building a list
  // of records takes its blocks from here, not from the allocator. A block no pool holds is cut from
  // the context's current chunk, with no allocator header beside it (16 bytes a table, a tenth of a
  // small record). Each table holds a count on its context, so the blocks outlive every table;
  // their chunks are freed with the context.
  // One pool per block size, in steps of 16 bytes up to 16 × block_pools.
  static constexpr unsigned block_pools = 128;
  // The pool of blocks of this many bytes (a multiple of 16), or block_pools for a block too big
  // to be pooled.
  static constexpr unsigned pool_of(std::size_t bytes) noexcept {
    return bytes <= 16 * block_pools ? static_cast<unsigned>(bytes / 16 - 1) : block_pools;
  }
  void* take_block(unsigned pool) {
    Block* b = pools_[pool];
    if (!b) [[unlikely]]
      return cut_block(pool);
    pools_[pool] = b->next;
    return b;
  }
  void give_block(unsigned pool, void* p) noexcept {
    Block* b = static_cast<Block*>(p);
    b->next = pools_[pool];
    pools_[pool] = b;
  }

 private:
  explicit Context(Host* host);
  ~Context();
  struct Block {
    Block* next;
  };
  // The string's text lies beside its count, which taking the string touches anyway: checking a
  // key against it reads no other line.
  struct Literal {
    const char* p = nullptr;
    Str* s = nullptr;
  };
  Literal& entry(const char* p) const noexcept {
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    return literals_[(a ^ (a >> 9)) & (literal_slots - 1)];
  }
  // The entry's string when it remembers this text at p (the loads of same_bytes stay within the
  // n bytes there).
  [[gnu::always_inline]] static Str* remembered_at(const Literal& e, const char* p, std::size_t n) noexcept {
    return e.p == p && e.s->size() == n && same_bytes(p, e.s->text().data(), n) ? e.s : nullptr;
  }
  std::uint32_t refs_ = 1;
  Host* host_;
  InternSet* strings_;
  Literal* literals_ = nullptr;               // made on first use
  std::vector<Value> keys_;                   // by Key index; nil where not asked yet
  std::vector<detail::ShapeLayout*> shapes_;  // by Shape index; owned
  RecordPlace* records_ = nullptr;            // made on first use
  const Value& new_key(std::uint32_t index, std::string_view text);
  // The first use of a text at p, or a text that changed since.
  Str* new_literal(const char* p, std::size_t n);
  Block* pools_[block_pools] = {};
  // The chunks blocks are cut from, each linked to the one before; blocks are cut from the newest
  // between `cut_` and `cut_end_`.
  static constexpr std::size_t chunk_bytes = 16 * 1024;
  struct alignas(16) Chunk {  // the blocks after it stay aligned as the allocator's own
    Chunk* before;
  };
  Chunk* chunks_ = nullptr;
  char* cut_ = nullptr;
  char* cut_end_ = nullptr;
  void* cut_block(unsigned pool);
};

namespace detail {
// Constant-initialised, so that reading it is one load: no guard, no initialiser call. In code built
// for an executable (position-dependent or PIE) it is read at its fixed offset from the thread
// pointer, with no register holding the offset. Code that may go into a shared library (-fPIC: the
// installed archives, and a plugin's own code) reads the offset from the GOT first (initial-exec):
// a program's link turns that back into the fixed offset, where the default model would leave a
// call's cost around every read; a plugin loaded with dlopen takes its 8 bytes from the static
// TLS space the C library keeps for such objects.
#if defined(__PIE__) || !defined(__PIC__)
#define GC_CONTEXT_TLS [[gnu::tls_model("local-exec")]]
#else
#define GC_CONTEXT_TLS [[gnu::tls_model("initial-exec")]]
#endif
extern constinit thread_local Context* t_context GC_CONTEXT_TLS;  // the definition names it too
}  // namespace detail

// The context in force on this thread: the one the running function was built in, or the one a
// ContextScope entered; nullptr outside both.
inline Context* current_context() noexcept { return detail::t_context; }

// Enters a context on this thread until the scope ends (scopes nest). The context must outlive it.
class ContextScope {
 public:
  explicit ContextScope(Context* c) noexcept;
  ~ContextScope();
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  Context* saved_;
};

// A key the code names once and asks in every environment (a method name the formulas call): each
// context interns it on first use, so that a lookup by it in a table of the running environment
// compares pointers. Outside every context it is a string of none. Made at namespace scope or as a
// static; the object must outlive every use.
class Key {
 public:
  explicit Key(std::string_view text);
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  // The key as a string of the context in force.
  const Value& get() const {
    Context* c = detail::t_context;
    return c ? c->key(index_, unshared_.str()) : unshared_;
  }
  std::string_view text() const noexcept { return unshared_.str(); }

 private:
  std::uint32_t index_;
  Value unshared_;
};

// The keys of a table made over and over with the same keys (a formula's fresh record), laid out
// once in each context: a table made from the shape takes each key straight into the slot a probe
// would have found for it, so that making one hashes nothing and probes nothing. The table is the
// one that setting the keys in order would make. Made at namespace scope or as a static, as a Key.
class Shape {
 public:
  // Numbers and texts, in the order of the values `make` takes.
  Shape(std::initializer_list<Value> keys) : Shape(std::span<const Value>(keys.begin(), keys.size())) {}
  explicit Shape(std::span<const Value> keys);
  Shape(const Shape&) = delete;
  Shape& operator=(const Shape&) = delete;
  // A new table holding values[i] under the ith key; a nil value, or a missing one, leaves its key
  // out, and values beyond the keys are ignored.
  Value make(std::span<const Value> values) const;
  Value make(std::initializer_list<Value> values) const { return make(std::span(values.begin(), values.size())); }
  std::size_t size() const noexcept { return keys_.size(); }

 private:
  const detail::ShapeLayout* layout(Context& c) const;
  // The same table made key by key: a shape with keys of the array part, or outside every context.
  Value set_each(std::span<const Value> values) const;
  std::uint32_t index_;
  std::vector<Value> keys_;  // strings of no context, read and never copied
};

namespace detail {
// The calls of embedded functions this thread is inside, and how deep they may nest: a runtime
// method that calls back into the formula that called it, without end, would otherwise run the
// thread out of stack. Script engines stop at about as many nested native levels.
extern constinit thread_local std::uint32_t t_call_depth GC_CONTEXT_TLS;
inline constexpr std::uint32_t max_call_depth = 200;

// Whether a call at this depth (the calls the thread is inside) would nest too deep.
[[gnu::always_inline]] inline bool too_deep_at(std::uint32_t depth) noexcept { return depth >= max_call_depth; }

// A function's hold on itself while it runs, and its level of nesting. A caller may call a function
// it only borrowed (the method found in an object's slot, a formula's entry), and the function may
// drop the last other count on itself meanwhile (a method that rebinds itself, a reload of its
// table): it is freed when the call ends, not under it. A function being called is held by the value
// it was called through, so its count is never 0 here: said to the compiler, so that a call whose
// body can drop nothing (a formula over numbers) keeps no hold at all. The caller read the depth
// once, to refuse a call too deep before it takes its hold; the end puts that depth back (every call
// inside has put back its own by then) rather than read it again.
struct Running {
  Object* self;
  std::uint32_t depth;
  Running(const Object* f, std::uint32_t at) noexcept : self(const_cast<Object*>(f)), depth(at) {
    if (self->refs == 0) __builtin_unreachable();
    ++self->refs;
    t_call_depth = depth + 1;
  }
  ~Running() {
    t_call_depth = depth;
    if (--self->refs == 0) [[unlikely]]
      delete self;
  }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
};

// Runs a call in the function's context (the caller's when it has none) and gives the caller's back
// when the call ends, after the result is made in place.
struct EnterCall {
  Context* saved = t_context;
  explicit EnterCall(Context* c) noexcept {
    if (c) t_context = c;
  }
  ~EnterCall() { t_context = saved; }
  EnterCall(const EnterCall&) = delete;
  EnterCall& operator=(const EnterCall&) = delete;
};
}  // namespace detail

// A callable value. Implementations write results into `out`; `call` catches anything thrown,
// so that no embedded function ever raises out of a call. A function keeps the context it was made
// in and runs in it: entering it is one thread-local store, no allocation and no atomic operation.
class Function : public Object {
 public:
  // The name is a string value: a literal name is the context's interned string, made once.
  explicit Function(Value name = Value());
  ~Function() override;
  Values call(std::span<const Value> args) const noexcept;
  // The first result alone, or nil; nothing is built for the others.
  Value call_one(std::span<const Value> args) const noexcept;
  // The first result when it is a number.
  [[gnu::always_inline]] std::optional<double> call_number(std::span<const Value> args) const noexcept {
    return number_call(args).get();
  }
  std::string_view name() const noexcept { return name_.str_or(""); }
  // The context it runs in; nullptr for a function made outside every context (it runs in the
  // caller's).
  Context* context() const noexcept { return ctx_; }
  // True when every number the function takes must be finite (a level, count, floor or time) and it
  // takes at least one: its results are then never NaN or infinite.
  virtual bool finite_domain() const noexcept { return false; }

 protected:
  virtual void invoke(std::span<const Value> args, Values& out) const = 0;
  // The first result of invoke; a function that can give it without the list says so here.
  virtual Value invoke_one(std::span<const Value> args) const {
    Values out;
    invoke(args, out);
    return out.first();
  }
  // The first result of invoke when it is a number; a function that computes a number says so here.
  virtual detail::Number invoke_number(std::span<const Value> args) const {
    const Value r = invoke_one(args);
    if (!r.is_number()) return detail::no_number;
    return {r.number(), 1};
  }

 public:
  // A direct entry for a call with numbers and values in a fixed order, for a native whose every
  // parameter takes a number or any value and whose result is a number (a formula, a method over its
  // object). Its type is the call's own: each number a double and each value a pointer to it, so
  // that the arguments go in registers, never stored to be read back. The function keeps it with
  // its signature (which arguments are numbers) and gives it only for that signature, as the type it
  // was made as. Read from the function itself, so that a caller finds it with no call.
  template <bool... Number>
  using Entry = detail::Number (*)(const Function* self, std::conditional_t<Number, double, const Value*>...);
  // The signature of arguments of which those marked true are numbers and the others values.
  static constexpr std::size_t max_entry_arity = 16;
  template <bool... Number>
  static constexpr std::uint32_t signature() noexcept {
    if constexpr (sizeof...(Number) > max_entry_arity) {
      return no_signature;
    } else {
      std::uint32_t numbers = 0, bit = 1;
      ((numbers |= Number ? bit : 0, bit <<= 1), ...);
      return static_cast<std::uint32_t>(sizeof...(Number)) << 16 | numbers;
    }
  }
  // The entry for arguments of that signature; nullptr for any other, and for other functions.
  template <bool... Number>
  Entry<Number...> entry() const noexcept {
    if (signature_ != signature<Number...>()) return nullptr;
    return reinterpret_cast<Entry<Number...>>(entry_);
  }
  // Calls it as `call_number` calls the function. The entry itself enters the function's context and
  // catches any failure, where the compiler sees what the function does: a formula that reads
  // nothing of its environment (a curve, a method giving a number it holds) then switches nothing.
  template <class E, class... P>
  [[gnu::always_inline]] detail::Number call_entry(E e, P... args) const noexcept {
    return e(this, args...);
  }

 protected:
  template <bool... Number>
  void set_entry(Entry<Number...> e) noexcept {
    entry_ = reinterpret_cast<void (*)()>(e);
    signature_ = signature<Number...>();
  }
  // Runs `call` in this function's context, holding the function; a failure, or a call nested too
  // deep, is reported and gives `failed_result`. The hold ends after the caller's context is back.
  template <class R, class C>
  [[gnu::always_inline]] R guarded(R failed_result, C&& call) const noexcept {
    const std::uint32_t depth = detail::t_call_depth;
    if (detail::too_deep_at(depth)) [[unlikely]] {
      too_deep();
      return failed_result;
    }
    const detail::Running running(this, depth);
    detail::EnterCall enter(ctx_);
    try {
      return call();
    } catch (...) {
      failed();
      return failed_result;
    }
  }

 private:
  detail::Number number_call(std::span<const Value> args) const noexcept;
  // Reports the exception being handled as this function's fault.
  void failed() const noexcept;
  // Reports a call refused for its depth, once, in this function's context.
  [[gnu::cold, gnu::noinline]] void too_deep() const noexcept;
  static constexpr std::uint32_t no_signature = ~std::uint32_t{0};
  std::uint32_t signature_ = no_signature;  // in the tail padding of Object
  Value name_;                              // a string, or nil
  Context* ctx_;
  void (*entry_)() = nullptr;  // an Entry of the signature
};

// One key and value of a record literal. Mutable, so that the table made from a literal's list
// (a temporary of the builder's call) takes its string keys and their values over instead of
// counting them again.
struct Field {
  mutable Value key;
  mutable Value value;
  Field(Value k, Value v) : key(std::move(k)), value(std::move(v)) {}
};

// A table: a dense array part for the keys 1..n and a hash part for every other key.
// Invariant: the array part holds no nil and the hash part never holds the key n + 1, so the
// length (the border) is the array size and an in-order walk is the array itself.
class Table final : public Object {
 public:
  ~Table() override;

  // A table made with room for narr values in its array part and nhash keys holds both in the same
  // allocation as itself.
  static Value make(std::size_t narr = 0, std::size_t nhash = 0);
  // Freed as the block it was allocated as, whatever its size.
  static void operator delete(void* p) noexcept { ::operator delete(p); }
  // Destroys a table whose last count went: its block goes back to its context's pool.
  static void destroy(Table* t) noexcept;

  Value get(const Value& key) const noexcept;
  Value get(std::string_view key) const noexcept;
  Value get(double key) const noexcept;
  template <class P>
  requires(std::same_as<P, const char*> || std::same_as<P, char*>) Value get(P key)
  const noexcept { return get(std::string_view(key)); }
  // A key written in the code: its length is known, and its hash unrolls.
  template <std::size_t N>
  [[gnu::always_inline]] Value get(const char (&key)[N]) const noexcept {
    const std::string_view k(key, Value::text_length(key));
    const Slot* s = find_str(k, hash_bytes(k));
    return s ? s->val : Value();
  }
  // The stored value itself (nil when absent), for a caller that reads it before the table next
  // changes: no count is taken.
  const Value& at(const Value& key) const noexcept;
  // False when the key is nil, NaN or not a number or string (such keys are never stored).
  bool set(const Value& key, Value v);
  // Sets a key the table does not hold yet, finding it or its place in one probe; `duplicate` (and
  // nothing written) when it holds the key already, `invalid` as set's false.
  enum class Added { added, duplicate, invalid };
  Added add(const Value& key, Value v);
  // Lays the hash part of a big table out again in Robin Hood order, so that no key lies much
  // farther from where its probe starts than the others and a lookup takes about the same few
  // probes whatever the hash seed. For a table just made that is read by key from then on (the
  // table manager's loaded tables), never one being walked: nothing else moves keys once they are in.
  void settle();
  // The slots that finding every key of the hash part passes before reaching its own, in all: 0 when
  // each lies where its probe starts. What lookups cost beyond one probe a key.
  std::size_t probes() const noexcept;
  void push(Value v) {
    // A table with no hash part and room in its array part (a list being built) takes it in place.
    if (!live_ && asize_ < acap_ && !v.is_nil()) {
      new (arr_ + asize_) Value(std::move(v));
      ++asize_;
      return;
    }
    set(Value(static_cast<double>(asize_ + 1)), std::move(v));
  }

  // Record literals: a context keeps the layouts of the records it made with the same keys twice in
  // a row, by their keys, so that the next record with those keys (the records of a list, the next
  // build of a table) takes each key straight into its slot. The table made is the one adding the fields in
  // order makes. `from_layout` gives nil where no layout is kept for these keys, with `id` naming
  // them for `keep_layout` (0 when they are not to be kept: keys of the array part, nil values).
  // The table it makes takes the fields' string keys and their values over, and leaves them nil.
  static Value from_layout(std::span<const Field> fields, std::uint64_t& id);
  static void keep_layout(const Value& made, std::span<const Field> fields, std::uint64_t id);

  // The border: the number of keys 1..n, all present.
  std::size_t length() const noexcept { return asize_; }
  // The values of keys 1..length(), in order.
  std::span<const Value> sequence() const noexcept { return {arr_, asize_}; }
  bool empty() const noexcept { return asize_ == 0 && live_ == 0; }
  std::size_t size() const noexcept { return std::size_t{asize_} + live_; }
  // Whether the keys are exactly 1..n (an empty table is the sequence of none).
  bool is_sequence() const noexcept { return size() == length(); }

  // Every (key, value) pair: number keys ascending, then string keys in byte order.
  std::vector<std::pair<Value, Value>> sorted_pairs() const;
  // Every pair in storage order (array part first); cheaper when order does not matter. `f` gets its own
  // copies, so it may call out to code that changes the table: the walk then goes on over the storage as
  // it is at each step (a pair added or removed meanwhile may or may not be seen). A caller that does not
  // own the table holds a reference to it for the walk, so that it outlives any change.
  template <class F>
  void each(F&& f) const {
    for (std::size_t i = 0; i < asize_; ++i) {
      const Value v = arr_[i];
      f(Value(static_cast<double>(i + 1)), v);
    }
    for (std::size_t i = 0; i < cap_; ++i)
      if (!slots_[i].val.is_nil()) {
        const Value k = slots_[i].key, v = slots_[i].val;
        f(k, v);
      }
  }

 private:
  struct Slot {
    Value key;
    Value val;
  };
  Table() = default;
  // The low bits of the hash: a slot's tag also says where its key's probe starts.
  static std::uint32_t tag_of(std::size_t hash) noexcept { return static_cast<std::uint32_t>(hash); }
  // How far past where their probes start a big table's keys may lie on average before it grows
  // (see insert).
  static constexpr std::size_t crowded = 3;
  Slot* find(const Value& key) const noexcept;
  Slot* find_str(std::string_view key, std::size_t h) const noexcept;
  Slot* find_obj(const Str* key) const noexcept;
  Slot* find_num(double key) const noexcept;
  static std::size_t hash_of(const Value& key) noexcept;
  Slot* probe(const Value& key, std::size_t h, Slot*& free) const noexcept;
  void insert(const Value& key, std::size_t h, Slot* free, Value v);
  Slot* empty_slot(std::size_t h) const noexcept;
  void hash_set(const Value& key, Value v);
  static std::size_t slot_count(std::size_t want) noexcept;
  void rehash(std::size_t want);
  void migrate_from_hash();
  void truncate_array(std::size_t keep);
  void array_push(Value v);
  void* take_part(std::size_t bytes) const;
  void give_part(void* p, std::size_t bytes) const noexcept;

  // Sizes are 32-bit: the first lies in the tail padding of Object, and the whole header is 64 bytes.
  std::uint32_t asize_ = 0;  // values in the array part
  Value* arr_ = nullptr;     // the array part
  std::uint32_t acap_ = 0;   // its room
  std::uint32_t cap_ = 0;    // slots: a power of two, or 0
  Slot* slots_ = nullptr;
  std::uint32_t used_ = 0;       // slots holding a key (live or dead)
  std::uint32_t live_ = 0;       // slots holding a non-nil value
  bool inline_arr_ = false;      // arr_ lies in the table's own allocation
  bool inline_slots_ = false;    // so does slots_
  std::uint8_t pool_ = no_pool;  // the pool of its block in home_
  std::uint32_t passed_ = 0;     // slots its keys lie past where their probes start, in all (see insert)
  Context* home_ = nullptr;      // the context whose pool takes its block back; counted
  static constexpr std::uint8_t no_pool = 0xff;
  template <class K, class V>
  static Value laid_out(const detail::ShapeLayout& l, K&& key, V&& value);
  // Where each of the n keys (key_at(i)) lies in t, a table just made for them, into l; false (and
  // l not direct) when one went to the array part, came twice or was refused, or the table rehashed.
  template <class K>
  static bool read_layout(const Table& t, std::size_t n, K key_at, detail::ShapeLayout& l);
  friend class Shape;
  friend class HeldKey;
};

// A key a caller holds and looks up again and again (a server naming a formula at every call). It
// remembers the slot where it last found its entry, and the next lookup reads that slot first: a
// key whose probe would pass other keys first finds its entry as quickly as one that lies where its
// probe starts. The slot is a hint, checked against the key every time: any table, changed or not,
// gives what `at` gives. The hint is read and written relaxed (plain moves on x86), so threads that
// share a held key at most overwrite each other's hint.
class HeldKey {
 public:
  explicit HeldKey(Value key) : key_(std::move(key)), slot_(key_.is_string() ? 0 : no_slot) {}
  HeldKey(const HeldKey& o) : key_(o.key_), slot_(o.slot_.load(std::memory_order_relaxed)) {}
  HeldKey& operator=(const HeldKey& o) {
    key_ = o.key_;
    slot_.store(o.slot_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    return *this;
  }
  const Value& key() const noexcept { return key_; }
  // t.at(key()).
  const Value& in(const Table& t) const noexcept;
  // The same in a table value; nil for any other value.
  const Value& in(const Value& t) const noexcept {
    const Table* table = t.table();
    return table ? in(*table) : nil;
  }
  // call_method_number(obj, key(), args...): a method found at the hint is called straight through
  // its entry, and every other case (a miss, another kind of function) goes out of line, so that
  // the caller's code is the hit's alone.
  template <class... A>
  [[gnu::always_inline]] std::optional<double> method_number(const Value& obj, A&&... args) const noexcept;

 private:
  Value key_;
  // A key that is no string has no hint: no table has that many slots, so its lookup is `at`'s.
  static constexpr std::uint32_t no_slot = 0xffffffff;
  mutable std::atomic<std::uint32_t> slot_;
  // The value at the hint when the hint holds the key; nullptr otherwise.
  const Value* hit(const Table& t) const noexcept;
  // Numbers by value, so that a constant argument stays a constant at the hit's call.
  template <class A>
  using passed_t = std::conditional_t<Arithmetic<A>, A, const A&>;
  // The rest of method_number, given the method when the hint found it. A Number, not an optional:
  // GCC returns an optional through memory, and the caller's read of its flag then waits on a store
  // it cannot forward.
  template <class... A>
  [[gnu::noinline]] detail::Number method_number_missed(const Value* method, const Value& obj,
                                                        passed_t<A>... args) const noexcept {
    if (!method) {
      const Table* t = obj.table();
      if (!t) return detail::no_number;
      method = &in(*t);
    }
    const std::optional<double> r = method->number_of(obj, args...);
    return r ? detail::Number{*r, 1} : detail::no_number;
  }
};

// Normalises a key: an integral number stays as is (1 and 1.0 are the same double), negative
// zero becomes zero; nil, NaN, booleans, tables and functions give false (never a key).
bool normalise_key(Value& key) noexcept;

// Deep copy: tables copied (shared subtables stay shared within the copy, cycles preserved),
// functions and strings by reference.
Value deep_copy(const Value& v);
// Deep equality: tables compared key by key, functions by identity, numbers and strings by value.
bool deep_equal(const Value& a, const Value& b);

// ---- inline definitions ----

// A table or function value never holds a null pointer (made from one, a value is nil): said to the
// compiler, so that a caller's test of the pointer is the test of the kind alone.
inline Table* Value::table() const noexcept {
  if (kind_ != Kind::table) return nullptr;
  if (!obj_) __builtin_unreachable();
  return static_cast<Table*>(obj_);
}
inline Function* Value::function() const noexcept {
  if (kind_ != Kind::function) return nullptr;
  if (!obj_) __builtin_unreachable();
  return static_cast<Function*>(obj_);
}

// Lookups are inline: a formula's lookup by a key of its own environment is a probe and a pointer
// compare; a key of another context (or of none) compares its text once the hashes agree.
inline bool same_text(const Str* a, const Str* b) noexcept {
  return a == b ||
         (a->hash == b->hash && a->size() == b->size() && same_bytes(a->text().data(), b->text().data(), a->size()));
}

inline Table::Slot* Table::find_obj(const Str* key) const noexcept {
  if (!cap_) return nullptr;
  std::size_t mask = cap_ - 1;
  for (std::size_t i = key->hash & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.key.is_nil()) return nullptr;
    if (s.key.tag_ == tag_of(key->hash) && s.key.is_string() && same_text(s.key.str_obj(), key)) return &s;
  }
}

inline Table::Slot* Table::find_str(std::string_view key, std::size_t h) const noexcept {
  if (!cap_) return nullptr;
  std::size_t mask = cap_ - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.key.is_nil()) return nullptr;
    if (s.key.tag_ == tag_of(h) && s.key.is_string() && s.key.str_obj()->hash == h &&
        s.key.str().size() == key.size() && same_bytes(s.key.str().data(), key.data(), key.size()))
      return &s;
  }
}

inline const Value& Table::at(const Value& key) const noexcept {
  if (key.is_string()) [[likely]] {
    const Slot* s = find_obj(key.str_obj());
    return s ? s->val : nil;
  }
  if (key.is_number()) {
    const double d = key.number();
    if (d >= 1 && d <= static_cast<double>(asize_) && static_cast<double>(static_cast<std::size_t>(d)) == d)
      return arr_[static_cast<std::size_t>(d) - 1];
    if (const Slot* s = find(key)) return s->val;
  }
  return nil;
}

inline const Value* HeldKey::hit(const Table& t) const noexcept {
  // Read before the hint: GCC reads a field again after any atomic load, relaxed or not.
  const std::uint32_t cap = t.cap_;
  // A hint past the table's slots (it has none, or fewer than where the key was found last, or the
  // key is no string) is a miss like any other.
  if (const std::uint32_t hint = slot_.load(std::memory_order_relaxed); hint < cap) [[likely]] {
    const Table::Slot& s = t.slots_[hint];
    if (s.key.obj_ == key_.obj_ && s.key.is_string()) [[likely]]
      return &s.val;
  }
  return nullptr;
}

inline const Value& HeldKey::in(const Table& t) const noexcept {
  if (const Value* v = hit(t)) [[likely]]
    return *v;
  if (key_.is_string()) {
    const Table::Slot* found = t.find_obj(key_.str_obj());
    if (!found) return nil;
    slot_.store(static_cast<std::uint32_t>(found - t.slots_), std::memory_order_relaxed);
    return found->val;
  }
  return t.at(key_);
}

inline Value Table::get(const Value& key) const noexcept {
  if (key.is_string()) {
    const Slot* s = find_obj(key.str_obj());
    return s ? s->val : Value();
  }
  if (key.is_number()) return get(key.number());
  return {};
}

inline Value Value::get(const Value& key) const noexcept {
  const Table* t = table();
  return t ? t->get(key) : Value();
}

inline Values Value::call(std::span<const Value> args) const noexcept {
  if (kind_ != Kind::function) return {};
  return static_cast<const Function*>(obj_)->call(args);
}

inline Value Function::call_one(std::span<const Value> args) const noexcept {
  return guarded(Value(), [&] { return invoke_one(args); });
}

inline detail::Number Function::number_call(std::span<const Value> args) const noexcept {
  return guarded(detail::no_number, [&] { return invoke_number(args); });
}

[[gnu::always_inline]] inline std::optional<double> Value::call_number(std::span<const Value> args) const noexcept {
  if (kind_ != Kind::function) return std::nullopt;
  return static_cast<const Function*>(obj_)->call_number(args);
}

inline Value Value::call_one(std::span<const Value> args) const noexcept {
  if (kind_ != Kind::function) return {};
  return static_cast<const Function*>(obj_)->call_one(args);
}

// The arguments of a call as its caller passes them: every value is borrowed (the caller holds it
// for the call, so no count is taken or dropped), numbers own nothing, and only what is made here
// from something else (a text) is destroyed after the call.
template <class... A>
class CallArgs {
 public:
  static constexpr std::size_t N = sizeof...(A);
  static_assert(N > 0);
  template <class... B>
  explicit CallArgs(B&&... args) noexcept((std::is_nothrow_constructible_v<Value, B> && ...)) {
    std::size_t i = 0;
    ((place(v_[i++], std::forward<B>(args))), ...);
  }
  ~CallArgs() { drop(std::index_sequence_for<A...>{}); }
  CallArgs(const CallArgs&) = delete;
  CallArgs& operator=(const CallArgs&) = delete;
  std::span<const Value> span() const noexcept { return {v_, N}; }

 private:
  template <class B>
  static void place(Value& at, B&& arg) noexcept(std::is_nothrow_constructible_v<Value, B>) {
    if constexpr (std::is_same_v<std::remove_cvref_t<B>, Value>) {
      new (&at) Value(Value::Borrow{}, arg);
    } else {
      new (&at) Value(std::forward<B>(arg));
    }
  }
  // Chosen at compile time, so that a call with values and numbers alone runs no code after it.
  template <std::size_t... I>
  [[gnu::always_inline]] void drop(std::index_sequence<I...>) noexcept {
    ((std::is_same_v<A, Value> || Arithmetic<A> ? void() : v_[I].~Value()), ...);
  }
  union {
    Value v_[N];
  };
};

template <class... A>
Value Value::one(A&&... args) const noexcept {
  if constexpr (sizeof...(A) == 0) {
    return call_one({});
  } else {
    const Value pack[] = {Value(std::forward<A>(args))...};
    return call_one(pack);
  }
}

template <class... A>
Values Value::operator()(A&&... args) const noexcept {
  if constexpr (sizeof...(A) == 0) {
    return call({});
  } else {
    const Value pack[] = {Value(std::forward<A>(args))...};
    return call(pack);
  }
}

namespace detail {
// Whether an argument can go to an entry (a number or a value), and how: a number as a double, a
// value by its address (borrowed: the caller holds it for the call).
template <class A>
inline constexpr bool entry_arg_v = Arithmetic<A> || std::is_same_v<A, Value>;
// Whether a call with these arguments can go to an entry at all.
template <class... A>
inline constexpr bool entry_call_v = (entry_arg_v<std::remove_cvref_t<A>> && ...) &&
                                     sizeof...(A) <= Function::max_entry_arity;
template <class A>
[[gnu::always_inline]] inline auto entry_arg(const A& a) noexcept {
  if constexpr (Arithmetic<A>) {
    return static_cast<double>(a);
  } else {
    return &a;
  }
}
}  // namespace detail

// A function that takes exactly these numbers and values is called through its entry: no argument
// list is made and no kind is checked but its numbers'.
template <class... A>
[[gnu::always_inline]] inline std::optional<double> Value::number_of(A&&... args) const noexcept {
  if constexpr (detail::entry_call_v<A...>) {
    if (kind_ != Kind::function) return std::nullopt;
    const Function* f = static_cast<const Function*>(obj_);
    if (const auto e = f->entry<Arithmetic<std::remove_cvref_t<A>>...>()) {
      return f->call_entry(e, detail::entry_arg(args)...).get();
    }
  }
  if constexpr (sizeof...(A) == 0) {
    return call_number({});
  } else {
    const CallArgs<std::remove_cvref_t<A>...> pack(std::forward<A>(args)...);
    return call_number(pack.span());
  }
}

// A method call `obj:name(args...)`: obj is passed first.
template <class... A>
Values call_method(const Value& obj, const Value& name, A&&... args) noexcept {
  return obj.get(name)(obj, std::forward<A>(args)...);
}

// The same for its first result alone. This call and the next take no count on obj, on the values
// they pass or on the method they find: the caller holds them for the call (a formula's arguments,
// which its own caller holds), and a method that drops its object from everywhere meanwhile must
// not be called this way.
template <class... A>
Value call_method_one(const Value& obj, const Value& name, A&&... args) noexcept {
  const Table* t = obj.table();
  if (!t) return Value();
  const CallArgs<Value, std::remove_cvref_t<A>...> pack(obj, std::forward<A>(args)...);
  return t->at(name).call_one(pack.span());
}

// The same for its first result when it is a number. A native method over its object and the
// numbers passed is called through its own entry (see `number_of`).
template <class... A>
[[gnu::always_inline]] inline std::optional<double> call_method_number(const Value& obj, const Value& name,
                                                                       A&&... args) noexcept {
  const Table* t = obj.table();
  if (!t) return std::nullopt;
  return t->at(name).number_of(obj, std::forward<A>(args)...);
}

template <class... A>
[[gnu::always_inline]] inline std::optional<double> HeldKey::method_number(const Value& obj,
                                                                           A&&... args) const noexcept {
  const Value* m = nullptr;
  if (const Table* t = obj.table()) [[likely]]
    m = hit(*t);
  if constexpr (detail::entry_call_v<const Value&, A...>) {  // the object first
    if (m) [[likely]] {
      if (const Function* f = m->function()) [[likely]] {
        if (const auto e = f->entry<false, Arithmetic<std::remove_cvref_t<A>>...>()) [[likely]]
          return f->call_entry(e, &obj, detail::entry_arg(args)...).get();
      }
    }
  }
  return method_number_missed<std::remove_cvref_t<A>...>(m, obj, args...).get();
}

}  // namespace gc
