#include "core/value.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/fault.h"

namespace gc {

std::string_view kind_name(Kind k) noexcept {
  switch (k) {
    case Kind::nil: return "nil";
    case Kind::boolean: return "boolean";
    case Kind::number: return "number";
    case Kind::string: return "string";
    case Kind::table: return "table";
    case Kind::function: return "function";
  }
  return "?";
}

// Keys come from outside too (world files, tool arguments): a hash seeded per process keeps anyone from
// choosing keys that all land in one slot. Iteration in storage order was never part of the contract.
std::uint64_t detail::seed_once() noexcept {
  std::uint64_t seed = reinterpret_cast<std::uintptr_t>(&seed_once) ^
                       static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  try {
    std::random_device rd;
    seed ^= static_cast<std::uint64_t>(rd()) << 32 ^ rd();
  } catch (...) {
    // No entropy source: the clock and the address above still differ between runs.
  }
  return seed;
}

using detail::hash_seed;
using detail::mix;

static std::size_t hash_number(double d) noexcept {
  return static_cast<std::size_t>(mix(std::bit_cast<std::uint64_t>(d) ^ hash_seed()));
}

// The interned strings of one context: open addressing over Str pointers, with tombstones for the
// strings that died. The set does not own its strings; a string that outlives the set is told so.
class InternSet {
 public:
  ~InternSet() {
    for (Str* x : slots_)
      if (x && x != dead()) x->owner = nullptr;
  }
  Str* find(std::string_view s, std::size_t h) const noexcept {
    if (slots_.empty()) return nullptr;
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
      Str* x = slots_[i];
      if (!x) return nullptr;
      if (x != dead() && x->hash == h && x->text() == s) return x;
    }
  }
  void insert(Str* str) {
    if ((used_ + 1) * 4 > slots_.size() * 3) rehash();  // at most three quarters full, as tables
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = str->hash & mask;; i = (i + 1) & mask) {
      if (!slots_[i] || slots_[i] == dead()) {
        if (!slots_[i]) ++used_;
        slots_[i] = str;
        return;
      }
    }
  }
  void erase(const Str* str) noexcept {
    if (slots_.empty()) return;
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = str->hash & mask; slots_[i]; i = (i + 1) & mask) {
      if (slots_[i] == str) {
        slots_[i] = dead();
        return;
      }
    }
  }

 private:
  static Str* dead() noexcept { return reinterpret_cast<Str*>(alignof(Str)); }
  void rehash() {
    std::vector<Str*> old = std::move(slots_);
    std::size_t live = 0;
    for (Str* x : old) live += x && x != dead();
    std::size_t cap = 64;
    while (cap < (live + 1) * 2) cap *= 2;
    slots_.assign(cap, nullptr);
    used_ = 0;
    for (Str* x : old)
      if (x && x != dead()) insert(x);
  }
  std::vector<Str*> slots_;
  std::size_t used_ = 0;  // slots holding a string or a tombstone
};

constinit thread_local Context* detail::t_context GC_CONTEXT_TLS = nullptr;
constinit thread_local std::uint32_t detail::t_call_depth GC_CONTEXT_TLS = 0;
using detail::t_context;

// Each key of a shape in the slot a table made for them takes it in: made by setting the keys, in
// order, in a table of that size.
struct detail::ShapeLayout {
  struct Entry {
    Value key;  // a string of the context, or a number
    std::uint32_t slot;
    std::uint32_t tag;
  };
  std::vector<Entry> entries;  // in the order of the keys
  bool direct = false;         // every key in the hash part, each once, with no rehash
};

Context::Context(Host* host) : host_(host), strings_(new InternSet()) {}
Context::~Context() {
  keys_.clear();  // before the set they are interned in
  for (detail::ShapeLayout* l : shapes_) delete l;
  if (records_) {
    for (std::size_t i = 0; i < record_places; ++i) delete records_[i].layout;
    delete[] records_;
  }
  if (literals_) {
    for (std::size_t i = 0; i < literal_slots; ++i)
      if (Str* x = literals_[i].s; x && --x->refs == 0) delete x;
    delete[] literals_;
  }
  delete strings_;
  while (Chunk* c = chunks_) {
    chunks_ = c->before;
    ::operator delete(c);
  }
}

void* Context::cut_block(unsigned pool) {
  const std::size_t bytes = 16 * (std::size_t{pool} + 1);
  if (static_cast<std::size_t>(cut_end_ - cut_) < bytes) {
    // What is left of the chunk goes to the pool of its size, never lost.
    if (const std::size_t left = static_cast<std::size_t>(cut_end_ - cut_); left >= 16) give_block(pool_of(left), cut_);
    auto* c = static_cast<Chunk*>(::operator new(chunk_bytes));
    c->before = chunks_;
    chunks_ = c;
    cut_ = reinterpret_cast<char*>(c + 1);
    cut_end_ = reinterpret_cast<char*>(c) + chunk_bytes;
  }
  void* b = cut_;
  cut_ += bytes;
  return b;
}
Context* Context::make(Host* host) { return new Context(host); }

Str* Context::intern(std::string_view s, std::size_t hash) {
  if (Str* found = strings_->find(s, hash)) return found;
  Str* str = Str::make(s, hash);
  str->owner = this;
  strings_->insert(str);
  return str;
}

void Context::forget(const Str* s) noexcept { strings_->erase(s); }

Str* Context::new_literal(const char* p, std::size_t n) {
  if (!literals_) literals_ = new Literal[literal_slots]();
  Literal& e = entry(p);
  const std::string_view text(p, n);
  if (n > Str::intern_limit) return Str::make(text);
  Str* str = intern(text, hash_bytes(text));
  ++str->refs;  // the count of the memory below
  Str* old = e.s;
  e.p = p;
  e.s = str;
  if (old && --old->refs == 0) delete old;
  return str;
}

const Value& Context::new_key(std::uint32_t index, std::string_view text) {
  if (index >= keys_.size()) keys_.resize(index + 1);
  ContextScope in(this);
  keys_[index] = Value(text);
  return keys_[index];
}

static std::uint32_t next_key_index() noexcept {
  static std::atomic<std::uint32_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Key::Key(std::string_view text) : index_(next_key_index()), unshared_(Value::unshared(text)) {}

Shape::Shape(std::span<const Value> keys) : index_(next_key_index()) {
  keys_.reserve(keys.size());
  for (const Value& k : keys) keys_.push_back(k.is_string() ? Value::unshared(k.str()) : k);
}

// A shape's key as a key of the context in force.
static Value key_here(const Value& k) { return k.is_string() ? Value(k.str()) : k; }

template <class K>
bool Table::read_layout(const Table& t, std::size_t n, K key_at, detail::ShapeLayout& l) {
  l.direct = false;
  l.entries.clear();
  // Only a table whose every key went to the hash part, once, with no rehash on the way.
  if (t.asize_ || t.live_ != n || t.used_ != n || t.cap_ != slot_count(n)) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const Slot* s = t.find(key_at(i));
    if (!s) return false;
    l.entries.push_back({s->key, static_cast<std::uint32_t>(s - t.slots_), s->key.tag_});
  }
  l.direct = true;
  return true;
}

const detail::ShapeLayout* Shape::layout(Context& c) const {
  detail::ShapeLayout*& kept = c.shape_layout(index_);
  if (kept) return kept;
  auto* l = new detail::ShapeLayout;
  kept = l;
  ContextScope in(&c);
  std::vector<Value> keys;
  keys.reserve(keys_.size());
  Value made = Table::make(0, keys_.size());
  bool added = true;
  for (const Value& k : keys_) {
    keys.push_back(key_here(k));
    added = added && normalise_key(keys.back()) && made.table()->add(keys.back(), true) == Table::Added::added;
  }
  if (added)
    Table::read_layout(
        *made.table(), keys.size(), [&](std::size_t i) -> const Value& { return keys[i]; }, *l);
  return l;
}

Value Shape::set_each(std::span<const Value> values) const {
  Value out = Table::make(0, keys_.size());
  for (std::size_t i = 0; i < keys_.size() && i < values.size(); ++i) out.table()->set(key_here(keys_[i]), values[i]);
  return out;
}

// A fresh table with each key of the layout in its slot, key(i, kept) the ith key (the kept one or
// the same) and value(i) its value.
template <class K, class V>
[[gnu::always_inline]] inline Value Table::laid_out(const detail::ShapeLayout& l, K&& key, V&& value) {
  const std::size_t n = l.entries.size();
  Value out = Table::make(0, n);
  Table& t = *out.table();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& e = l.entries[i];
    Slot& s = t.slots_[e.slot];  // fresh, so nil: nothing to release
    new (&s.key) Value(key(i, e.key));
    s.key.tag_ = e.tag;
    new (&s.val) Value(value(i));
  }
  t.used_ = t.live_ = static_cast<std::uint32_t>(n);
  return out;
}

Value Shape::make(std::span<const Value> values) const {
  Context* c = t_context;
  const detail::ShapeLayout* l = c ? layout(*c) : nullptr;
  const std::size_t n = keys_.size();
  // A nil value leaves its key out, and the keys after it may then take other slots.
  bool direct = l && l->direct && values.size() >= n;
  for (std::size_t i = 0; direct && i < n; ++i) direct = !values[i].is_nil();
  if (!direct) return set_each(values);
  return Table::laid_out(
      *l, [](std::size_t, const Value& kept) -> const Value& { return kept; },
      [&](std::size_t i) -> const Value& { return values[i]; });
}

namespace {
// A key's identity for the record layouts: a string by its object (a literal key is the context's
// one string of its text), a number by its value.
std::uint64_t key_bits(const Value& k) noexcept {
  return k.is_string() ? reinterpret_cast<std::uintptr_t>(k.str_obj())
                       : std::bit_cast<std::uint64_t>(k.number() == 0 ? 0.0 : k.number());
}
}  // namespace

Value Table::from_layout(std::span<const Field> fields, std::uint64_t& id) {
  id = 0;
  Context* c = t_context;
  constexpr std::size_t most = 64;  // records longer than this are seldom made twice
  if (!c || fields.empty() || fields.size() > most) return {};
  std::uint64_t h = fields.size();
  for (const Field& f : fields) {
    if (f.value.is_nil() || !(f.key.is_string() || f.key.is_number())) return {};
    h = (h ^ key_bits(f.key)) * 0x9e3779b97f4a7c15ull;
  }
  h |= 1;  // never 0
  id = h;
  const Context::RecordPlace& place = c->record_place(h);
  const detail::ShapeLayout* l = place.layout;
  if (place.id != h || !l || !l->direct || l->entries.size() != fields.size()) return {};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Value& kept = l->entries[i].key;
    const Value& k = fields[i].key;
    // Numbers by value (-0 is the 0 kept; NaN matches nothing), strings by object.
    if (kept.kind_ != k.kind_ || (k.is_string() ? kept.obj_ != k.obj_ : !(kept.num_ == k.num_))) return {};
  }
  // A string key is the kept one itself: the field's own goes into the slot, and so does the value
  // beside it. A list given again then holds a nil key, which refuses it loudly; a number key (the
  // kept one, normalised) and its value are copied.
  return laid_out(
      *l,
      [&](std::size_t i, const Value& kept) -> Value {
        // Two returns, not a conditional: `?:` over a Value&& and a const Value& makes a const
        // xvalue, which copies the key where it must move.
        if (kept.is_string()) return std::move(fields[i].key);
        return kept;
      },
      [&](std::size_t i) { return l->entries[i].key.is_string() ? std::move(fields[i].value) : fields[i].value; });
}

void Table::keep_layout(const Value& made, std::span<const Field> fields, std::uint64_t id) {
  const Table* t = made.table();
  Context* c = t_context;
  if (!id || !c || !t) return;
  // Keys seen for the first time in a row are only remembered; the place's layout is written over
  // (records of other keys that share a place take turns in it).
  Context::RecordPlace& place = c->record_place(id);
  if (place.id != id) {
    place.id = id;
    if (place.layout) place.layout->direct = false;
    return;
  }
  if (!place.layout) place.layout = new detail::ShapeLayout;
  read_layout(
      *t, fields.size(), [&](std::size_t i) -> const Value& { return fields[i].key; }, *place.layout);
}

ContextScope::ContextScope(Context* c) noexcept : saved_(t_context) { t_context = c; }
ContextScope::~ContextScope() { t_context = saved_; }

Str::Str(std::string_view s, std::size_t h) noexcept : size_(static_cast<std::uint32_t>(s.size())), hash(h) {
  char* at = reinterpret_cast<char*>(this + 1);
  if (!s.empty()) std::memcpy(at, s.data(), s.size());
  at[s.size()] = '\0';
}

Str* Str::make(std::string_view s) { return make(s, hash_bytes(s)); }

Str* Str::make(std::string_view s, std::size_t hash) {
  static_assert(sizeof(Str) == 32);
  if (s.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("string too long");
  void* block = ::operator new(sizeof(Str) + s.size() + 1);
  return new (block) Str(s, hash);
}

Str::~Str() {
  if (owner) owner->forget(this);
}

static Str* make_str(std::string_view s) {
  Context* c = t_context;
  if (!c || s.size() > Str::intern_limit) return Str::make(s);
  return c->intern(s, hash_bytes(s));
}

Value::Value(std::string_view s) : kind_(Kind::string), obj_(make_str(s)) { ++obj_->refs; }
// The remembered string is the path of every literal key of a build after the first: it saves
// nothing and calls nothing, and everything else is a tail call.
Value::Value(const char* p, std::size_t n, Text) : kind_(Kind::string) {
  if (Context* c = t_context)
    if (Str* s = c->remembered(p, n)) {
      ++s->refs;
      obj_ = s;
      return;
    }
  set_text(p, n);
}
[[gnu::noinline]] void Value::set_text(const char* p, std::size_t n) {
  obj_ = t_context ? t_context->literal(p, n) : make_str(std::string_view(p, n));
  ++obj_->refs;
}
Value Value::unshared(std::string_view s) {
  Value v;
  v.kind_ = Kind::string;
  v.obj_ = Str::make(s);
  v.obj_->refs = 1;
  return v;
}
Value::Value(Table* t) noexcept : kind_(t ? Kind::table : Kind::nil), obj_(t) { retain(); }
Value::Value(Function* f) noexcept : kind_(f ? Kind::function : Kind::nil), obj_(f) { retain(); }

void Value::destroy() noexcept {
  if (kind_ == Kind::table) {
    Table::destroy(static_cast<Table*>(obj_));
  } else {
    delete obj_;
  }
}

bool Value::set(const Value& key, Value v) const {
  Table* t = table();
  return t && t->set(key, std::move(v));
}

bool operator==(const Value& a, const Value& b) noexcept {
  if (a.kind_ != b.kind_) return false;
  switch (a.kind_) {
    case Kind::nil: return true;
    case Kind::boolean: return a.bool_ == b.bool_;
    case Kind::number: return a.num_ == b.num_;
    case Kind::string: {
      const Str* x = a.str_obj();
      const Str* y = b.str_obj();
      if (x == y) return true;
      if (x->owner && x->owner == y->owner) return false;  // one context interns a text once
      return x->hash == y->hash && x->text() == y->text();
    }
    default: return a.obj_ == b.obj_;
  }
}

Function::Function(Value name) : name_(std::move(name)), ctx_(t_context) {
  if (ctx_) ctx_->retain();
}

Function::~Function() {
  if (ctx_) ctx_->release();
}

Values Function::call(std::span<const Value> args) const noexcept {
  Values out;
  // A call that failed part way gives nothing, not the results it had written.
  if (!guarded(false, [&] {
        invoke(args, out);
        return true;
      }))
    out.clear();
  return out;
}

// Here, beside the call that fails, since the context in force and its host are the value model's.
void report_fault(std::string_view function, std::string_view what) noexcept {
  if (Context* c = t_context)
    if (Host* h = c->host()) h->fault(function, what);
}

void Function::too_deep() const noexcept {
  detail::EnterCall enter(ctx_);
  try {
    report_fault(name(), "calls nested more than " + std::to_string(detail::max_call_depth) + " deep");
  } catch (...) {  // out of memory while reporting: the call still gives nothing
  }
}

void Function::failed() const noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    report_fault(name(), e.what());
  } catch (...) {
    report_fault(name(), "unknown failure");
  }
}

bool normalise_key(Value& key) noexcept {
  switch (key.kind()) {
    case Kind::string: return true;
    case Kind::number: {
      double d = key.number();
      if (std::isnan(d)) return false;
      if (d == 0) key = Value(0.0);  // folds -0 into 0
      return true;
    }
    default: return false;
  }
}

// Whole number in the array's index range, as an index from 1; 0 otherwise.
static std::size_t array_index(double d) noexcept {
  if (!(d >= 1 && d <= 9.0e15)) return 0;
  const auto i = static_cast<std::size_t>(d);  // in range, so truncation is exact for whole numbers
  return static_cast<double>(i) == d ? i : 0;
}

Table::~Table() {
  for (std::uint32_t i = 0; i < asize_; ++i) arr_[i].~Value();
  if (!inline_arr_) give_part(arr_, acap_ * sizeof(Value));
  // Slots past the last key hold nils, whose destruction does nothing. The walk reads the slots
  // and count from locals: a release may call out, so members would be read again at every slot.
  Slot* s = slots_;
  for (std::uint32_t keys = used_; keys; ++s) {
    keys -= !s->key.is_nil();
    if (std::max(s->key.kind(), s->val.kind()) >= Kind::string) s->~Slot();
  }
  if (!inline_slots_) give_part(slots_, cap_ * sizeof(Slot));
}

namespace {
// Under AddressSanitizer every table has a block of its own, so that a use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolTables = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoolTables = false;
#else
constexpr bool kPoolTables = true;
#endif
#else
constexpr bool kPoolTables = true;
#endif
}  // namespace

Value Table::make(std::size_t narr, std::size_t nhash) {
  // One block: the table, its array part, then its slots. Blocks of up to 16 × block_pools bytes
  // are pooled by their size.
  static_assert(sizeof(Table) == 64 && sizeof(Value) % alignof(Slot) == 0);
  const std::size_t cap = nhash ? slot_count(nhash) : 0;
  if (narr > std::numeric_limits<std::uint32_t>::max() || cap > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("table too large");
  const std::size_t slots_at = sizeof(Table) + narr * sizeof(Value);
  const std::size_t bytes = slots_at + cap * sizeof(Slot);
  Context* home = kPoolTables ? t_context : nullptr;
  const unsigned size_pool = Context::pool_of(bytes);
  const std::uint8_t pool = home && size_pool < Context::block_pools ? static_cast<std::uint8_t>(size_pool) : no_pool;
  void* block = pool != no_pool ? home->take_block(pool) : ::operator new(bytes);
  Table* t = new (block) Table;  // cannot throw; the members take their initialisers
  if (narr) {
    t->arr_ = reinterpret_cast<Value*>(static_cast<char*>(block) + sizeof(Table));
    t->acap_ = static_cast<std::uint32_t>(narr);
    t->inline_arr_ = true;
  }
  if (cap) {
    Slot* slots = reinterpret_cast<Slot*>(static_cast<char*>(block) + slots_at);
    // All bits zero is a nil Value (kind nil, payload 0): one clear of the block, not a store per member.
    static_assert(static_cast<int>(Kind::nil) == 0);
    std::memset(static_cast<void*>(slots), 0, cap * sizeof(Slot));
    t->slots_ = slots;
    t->cap_ = static_cast<std::uint32_t>(cap);
    t->inline_slots_ = true;
  }
  if (pool != no_pool) {
    t->pool_ = pool;
    t->home_ = home;
    home->retain();
  }
  return Value(t);
}

// A grown array part or slot array of a pooled table comes from its context's pools as the table
// did (a list built by pushes grows a few times, a map built by sets rehashes), and goes back there.
void* Table::take_part(std::size_t bytes) const {
  if (const unsigned pool = Context::pool_of(bytes); home_ && pool < Context::block_pools)
    return home_->take_block(pool);
  return ::operator new(bytes);
}

void Table::give_part(void* p, std::size_t bytes) const noexcept {
  if (!p) return;
  if (const unsigned pool = Context::pool_of(bytes); home_ && pool < Context::block_pools) {
    home_->give_block(pool, p);
  } else {
    ::operator delete(p);
  }
}

void Table::array_push(Value v) {
  if (asize_ == acap_) {
    if (acap_ >= std::numeric_limits<std::uint32_t>::max() / 2) throw std::length_error("table too large");
    const std::uint32_t cap = acap_ < 4 ? 4 : acap_ * 2;
    Value* d = static_cast<Value*>(take_part(cap * sizeof(Value)));
    for (std::uint32_t i = 0; i < asize_; ++i) {
      new (d + i) Value(std::move(arr_[i]));
      arr_[i].~Value();
    }
    if (!inline_arr_) give_part(arr_, acap_ * sizeof(Value));
    arr_ = d;
    acap_ = cap;
    inline_arr_ = false;
  }
  new (arr_ + asize_) Value(std::move(v));
  ++asize_;
}

void Table::destroy(Table* t) noexcept {
  Context* home = t->home_;
  const std::uint8_t pool = t->pool_;
  t->~Table();
  if (home) {
    home->give_block(pool, t);
    home->release();
  } else {
    ::operator delete(t);
  }
}

Table::Slot* Table::find_num(double key) const noexcept {
  if (!cap_) return nullptr;
  std::size_t mask = cap_ - 1;
  for (std::size_t i = hash_number(key) & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.key.is_nil()) return nullptr;
    if (s.key.is_number() && s.key.number() == key) return &s;
  }
}

Table::Slot* Table::find(const Value& key) const noexcept {
  if (key.is_string()) return find_obj(key.str_obj());
  if (key.is_number()) return find_num(key.number() == 0 ? 0.0 : key.number());
  return nullptr;
}

Value Table::get(double key) const noexcept {
  if (std::size_t i = array_index(key); i && i <= asize_) return arr_[i - 1];
  if (std::isnan(key)) return {};
  const Slot* s = find_num(key == 0 ? 0.0 : key);
  return s ? s->val : Value();
}

Value Table::get(std::string_view key) const noexcept {
  const Slot* s = find_str(key, hash_bytes(key));
  return s ? s->val : Value();
}

// The fewest slots (a power of two) that hold `want` keys at most three quarters full: the most an
// insert allows, so a table made for its keys takes them with no rehash and no slot to spare.
std::size_t Table::slot_count(std::size_t want) noexcept {
  std::size_t cap = 2;  // one key and the empty slot that ends every probe
  while (cap * 3 < want * 4) cap *= 2;
  return cap;
}

// The empty slot that ends the chain starting at h: where a key the table does not hold goes.
[[gnu::always_inline]] inline Table::Slot* Table::empty_slot(std::size_t h) const noexcept {
  const std::size_t mask = cap_ - 1;
  std::size_t j = h & mask;
  while (!slots_[j].key.is_nil()) j = (j + 1) & mask;
  return &slots_[j];
}

void Table::rehash(std::size_t want) {
  const std::size_t cap = slot_count(want);
  Slot* old = slots_;
  std::size_t old_cap = cap_;
  const bool old_inline = inline_slots_;
  // All bits zero is a nil Value, as in make.
  slots_ = static_cast<Slot*>(std::memset(take_part(cap * sizeof(Slot)), 0, cap * sizeof(Slot)));
  inline_slots_ = false;
  cap_ = cap;
  used_ = live_ = 0;
  std::size_t passed = 0;
  for (std::size_t i = 0; i < old_cap; ++i) {
    if (old[i].val.is_nil()) continue;
    const std::size_t h = hash_of(old[i].key);
    Slot& s = *empty_slot(h);
    passed += (static_cast<std::size_t>(&s - slots_) - h) & (cap - 1);
    s.key = std::move(old[i].key);
    s.key.tag_ = tag_of(h);
    s.val = std::move(old[i].val);
    ++used_;
    ++live_;
  }
  passed_ = static_cast<std::uint32_t>(passed);
  for (std::size_t i = 0; i < old_cap; ++i) old[i].~Slot();
  if (!old_inline) give_part(old, old_cap * sizeof(Slot));
}

[[gnu::always_inline]] inline std::size_t Table::hash_of(const Value& key) noexcept {
  return key.is_string() ? key.str_obj()->hash : hash_number(key.number());
}

// One probe for a normalised key: its slot, or nullptr with `free` where the key may go: the first
// dead slot on the way, else the empty slot that ended the walk (nullptr when there are no slots).
[[gnu::always_inline]] inline Table::Slot* Table::probe(const Value& key, std::size_t h, Slot*& free) const noexcept {
  free = nullptr;
  if (!cap_) return nullptr;
  const bool str = key.is_string();
  const std::uint32_t tag = tag_of(h);
  const std::size_t mask = cap_ - 1;
  for (std::size_t j = h & mask;; j = (j + 1) & mask) {
    Slot& s = slots_[j];
    if (s.key.is_nil()) {
      if (!free) free = &s;
      return nullptr;
    }
    if (str ? s.key.tag_ == tag && s.key.is_string() && same_text(s.key.str_obj(), key.str_obj())
            : s.key.is_number() && s.key.number() == key.number())
      return &s;
    if (!free && s.val.is_nil()) free = &s;
  }
}

// Puts a key the table does not hold in `free`, the slot probe gave: a dead slot, or an empty one
// when the table has room for one more key (it grows first when not). A big table also grows first
// when its keys lie, on average, more than `crowded` slots past where their probes start (and it is
// more than a quarter full): tables hash alike, so keys handed over in another table's slot order (a
// copy walked with `each`) fill a table half that one's size run after run, and every key after the
// first pass would walk the whole run. Grown, it has as many slots as the other, each key goes where
// its probe starts, and a copy in any order stays linear. Keys in no such order lie one or two
// slots past their start, and seldom grow it early.
[[gnu::always_inline]] inline void Table::insert(const Value& key, std::size_t h, Slot* free, Value v) {
  if (!free || free->key.is_nil()) {
    if ((std::size_t{used_} + 1) * 4 > std::size_t{cap_} * 3) {
      rehash(std::size_t{live_} + 1);
      free = empty_slot(h);
    }
    ++used_;
  }
  std::size_t past = (static_cast<std::size_t>(free - slots_) - h) & (cap_ - 1);
  // A dead slot taken over is counted for its new key alone (its tag says where the old one started).
  if (!free->key.is_nil())
    passed_ -= std::min(
        passed_, static_cast<std::uint32_t>((static_cast<std::size_t>(free - slots_) - free->key.tag_) & (cap_ - 1)));
  if (passed_ + past > crowded * (std::size_t{live_} + 1) && cap_ >= 256 && std::size_t{used_} * 4 > cap_)
      [[unlikely]] {
    rehash(std::max<std::size_t>(std::size_t{live_} + 1, cap_));
    free = empty_slot(h);
    past = (static_cast<std::size_t>(free - slots_) - h) & (cap_ - 1);
    ++used_;  // the rehash counted the keys it moved alone
  }
  passed_ += static_cast<std::uint32_t>(past);
  free->key = key;
  free->key.tag_ = tag_of(h);
  free->val = std::move(v);
  ++live_;
}

std::size_t Table::probes() const noexcept {
  std::size_t passed = 0;
  const std::size_t mask = cap_ - 1;
  for (std::size_t i = 0; i < cap_; ++i)
    if (!slots_[i].val.is_nil()) passed += (i - hash_of(slots_[i].key)) & mask;
  return passed;
}

void Table::settle() {
  // Small tables have short chains anyway; a table with removed keys is left as it is.
  if (cap_ < 64 || live_ != used_) return;
  const std::size_t mask = cap_ - 1;
  std::vector<Slot> taken;
  taken.reserve(used_);
  for (std::size_t i = 0; i < cap_; ++i)
    if (!slots_[i].key.is_nil()) {
      const std::uint32_t tag = slots_[i].key.tag_;
      taken.push_back(std::move(slots_[i]));
      taken.back().key.tag_ = tag;
    }
  for (Slot& e : taken) {
    // Robin Hood insertion: a key farther from its start than the one in a slot takes the slot,
    // and that one moves on.
    std::uint32_t cur_tag = e.key.tag_;
    Slot cur = std::move(e);
    std::size_t dist = 0;
    for (std::size_t j = cur_tag & mask;; j = (j + 1) & mask, ++dist) {
      Slot& s = slots_[j];
      if (s.key.is_nil()) {
        s = std::move(cur);
        s.key.tag_ = cur_tag;
        break;
      }
      const std::size_t theirs = (j - (s.key.tag_ & mask)) & mask;
      if (theirs < dist) {
        const std::uint32_t their_tag = s.key.tag_;
        std::swap(s, cur);
        s.key.tag_ = cur_tag;
        cur_tag = their_tag;
        dist = theirs;
      }
    }
  }
}

void Table::hash_set(const Value& key, Value v) {
  const std::size_t h = hash_of(key);
  Slot* free;
  if (Slot* s = probe(key, h, free)) {
    if (s->val.is_nil() && !v.is_nil()) ++live_;
    if (!s->val.is_nil() && v.is_nil()) --live_;
    s->val = std::move(v);
    return;
  }
  if (!v.is_nil()) insert(key, h, free, std::move(v));
}

void Table::migrate_from_hash() {
  while (live_) {
    Slot* s = find_num(static_cast<double>(asize_ + 1));
    if (!s || s->val.is_nil()) return;
    array_push(std::move(s->val));
    s->val = Value();
    --live_;
  }
}

void Table::truncate_array(std::size_t keep) {
  // The values after the one removed move to the hash part, keeping their keys.
  std::vector<Value> tail(std::make_move_iterator(arr_ + keep + 1), std::make_move_iterator(arr_ + asize_));
  for (std::size_t i = keep; i < asize_; ++i) arr_[i].~Value();
  asize_ = static_cast<std::uint32_t>(keep);
  for (std::size_t i = 0; i < tail.size(); ++i) hash_set(Value(static_cast<double>(keep + 2 + i)), std::move(tail[i]));
}

bool Table::set(const Value& key, Value v) {
  if (key.is_string()) {
    hash_set(key, std::move(v));
    return true;
  }
  if (!key.is_number()) return false;
  const double d = key.number();
  if (std::isnan(d)) return false;
  // Only whole numbers from 1 reach the array part; anything else goes straight to the hash part.
  if (d >= 1 && d <= static_cast<double>(asize_) + 1) {
    const auto i = static_cast<std::size_t>(d);
    if (static_cast<double>(i) == d) {
      if (i <= asize_) {
        if (v.is_nil()) {
          truncate_array(i - 1);
        } else {
          arr_[i - 1] = std::move(v);
        }
        return true;
      }
      if (!v.is_nil()) {
        if (live_) {
          if (Slot* s = find_num(d); s && !s->val.is_nil()) {
            s->val = Value();
            --live_;
          }
        }
        array_push(std::move(v));
        if (live_) migrate_from_hash();
      }
      return true;
    }
  }
  if (d == 0) {
    hash_set(Value(0.0), std::move(v));  // folds -0 into 0
  } else {
    hash_set(key, std::move(v));
  }
  return true;
}

Table::Added Table::add(const Value& key, Value v) {
  // A string key, or a number key of the hash part, goes in with one probe: the case of every record
  // literal. Any other key (nil values, keys of the array part and its next index, -0, NaN) as a
  // lookup and a set.
  const bool str = key.is_string();
  const bool num = key.is_number() && key.number() != 0 && !std::isnan(key.number()) &&
                   !(key.number() >= 1 && key.number() <= static_cast<double>(asize_) + 1);
  if (!(str || num) || v.is_nil()) {
    Value k = key;
    if (!normalise_key(k)) return Added::invalid;
    if (!get(k).is_nil()) return Added::duplicate;
    set(k, std::move(v));
    return Added::added;
  }
  const std::size_t h = hash_of(key);
  Slot* free;
  if (Slot* s = probe(key, h, free)) {
    if (!s->val.is_nil()) return Added::duplicate;
    s->val = std::move(v);  // the key's slot, dead since it was removed
    ++live_;
    return Added::added;
  }
  insert(key, h, free, std::move(v));
  return Added::added;
}

static bool key_less(const Value& a, const Value& b) {
  if (a.is_number() != b.is_number()) return a.is_number();
  if (a.is_number()) return a.number() < b.number();
  return a.str() < b.str();
}

std::vector<std::pair<Value, Value>> Table::sorted_pairs() const {
  std::vector<std::pair<Value, Value>> out;
  out.reserve(size());
  each([&](const Value& k, const Value& v) { out.emplace_back(k, v); });
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return key_less(a.first, b.first); });
  return out;
}

namespace {

Value copy_rec(const Value& v, std::unordered_map<const Table*, Value>& memo) {
  const Table* t = v.table();
  if (!t) return v;
  if (auto it = memo.find(t); it != memo.end()) return it->second;
  Value out = Table::make(t->length(), t->size() - t->length());
  memo.emplace(t, out);
  Table* o = out.table();
  t->each([&](const Value& k, const Value& x) { o->set(k, copy_rec(x, memo)); });
  return out;
}

struct PairHash {
  std::size_t operator()(const std::pair<const Table*, const Table*>& p) const noexcept {
    return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
  }
};

bool equal_rec(const Value& a, const Value& b,
               std::unordered_set<std::pair<const Table*, const Table*>, PairHash>& seen) {
  const Table* ta = a.table();
  const Table* tb = b.table();
  if (!ta || !tb) return a == b;
  if (ta == tb) return true;
  if (ta->size() != tb->size() || ta->length() != tb->length()) return false;
  if (!seen.emplace(ta, tb).second) return true;  // already being compared further up
  bool same = true;
  ta->each([&](const Value& k, const Value& x) {
    if (same && !equal_rec(x, tb->get(k), seen)) same = false;
  });
  return same;
}

}  // namespace

Value deep_copy(const Value& v) {
  std::unordered_map<const Table*, Value> memo;
  return copy_rec(v, memo);
}

bool deep_equal(const Value& a, const Value& b) {
  std::unordered_set<std::pair<const Table*, const Table*>, PairHash> seen;
  return equal_rec(a, b, seen);
}

}  // namespace gc
