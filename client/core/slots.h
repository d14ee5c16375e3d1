// Bounds-checked tables: fixed ranges (Slots, Grid) and the server-sized ones
// (Table). An index outside the range is reported once per table and never
// reaches memory outside it: reads see an empty record, writes land in a
// scratch record that is thrown away.
#pragma once

#include "core/range_report.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ov {

// A table name usable as a template argument: Slots<PlayerInvRec, 1, 100, "Inv">.
template <size_t N>
struct Label {
    char Text[N];
    constexpr Label(const char (&text)[N]) { std::copy_n(text, N, Text); }
    constexpr std::string_view View() const { return std::string_view(Text, N - 1); }
};

// Module named in the reports of out-of-range indexes.
inline constexpr std::string_view kTablesModule = "modTypes";

// Where reads and writes outside a table go: a fresh record each time.
template <typename T>
T &ScratchRecord()
{
    static T scratch;
    scratch = T{};
    return scratch;
}

// The entry at index of entries numbered first..last, or nullptr (reported once).
template <typename Entries>
auto *CheckedEntry(Entries &entries, std::string_view name, int64_t index, int64_t first, int64_t last)
{
    using T = std::remove_reference_t<decltype(entries[0])>;
    if (index < first || index > last) {
        ReportOutOfRange(kTablesModule, name, index, first, last);
        return static_cast<T *>(nullptr);
    }
    return &entries[static_cast<size_t>(index - first)];
}

// Entries First to Last of a fixed size, indexed as the game numbers them.
template <typename T, int32_t First_, int32_t Last_, Label Name>
struct Slots {
    static_assert(Last_ >= First_);
    static constexpr int32_t First = First_;
    static constexpr int32_t Last = Last_;
    static constexpr size_t Count = static_cast<size_t>(Last_ - First_ + 1);

    std::array<T, Count> Entries{};

    static constexpr bool Has(int64_t index) { return index >= First && index <= Last; }

    // The entry, or nullptr (reported once) when the index is outside.
    T *Find(int64_t index) { return CheckedEntry(Entries, Name.View(), index, First, Last); }
    const T *Find(int64_t index) const { return const_cast<Slots *>(this)->Find(index); }

    // The entry; outside the range a fresh scratch record (reported once).
    T &operator[](int64_t index)
    {
        T *e = Find(index);
        return e ? *e : ScratchRecord<T>();
    }
    const T &operator[](int64_t index) const { return const_cast<Slots &>(*this)[index]; }

    auto begin() { return Entries.begin(); }
    auto end() { return Entries.end(); }
    auto begin() const { return Entries.begin(); }
    auto end() const { return Entries.end(); }

    bool operator==(const Slots &) const = default;
};

// A fixed table made when it is first used. Until then its records take
// zeroed static storage that nothing touches: a table of megabytes costs the
// program's start nothing (no pages written at load), and a table never made is
// as fresh as a new one.
template <typename T, int32_t First_, int32_t Last_, Label Name>
class SlotsMadeOnUse {
public:
    using Made = Slots<T, First_, Last_, Name>;
    static constexpr int32_t First = First_;
    static constexpr int32_t Last = Last_;

    static constexpr bool Has(int64_t index) { return Made::Has(index); }
    bool IsMade() const { return table_.has_value(); }
    Made &Get()
    {
        if (!table_)
            table_.emplace();
        return *table_;
    }
    const Made &Get() const { return const_cast<SlotsMadeOnUse *>(this)->Get(); }
    operator const Made &() const { return Get(); }

    T *Find(int64_t index) { return Get().Find(index); }
    const T *Find(int64_t index) const { return Get().Find(index); }
    T &operator[](int64_t index) { return Get()[index]; }
    const T &operator[](int64_t index) const { return Get()[index]; }
    auto begin() { return Get().begin(); }
    auto end() { return Get().end(); }
    auto begin() const { return Get().begin(); }
    auto end() const { return Get().end(); }

    SlotsMadeOnUse &operator=(const Made &table)
    {
        Get() = table;
        return *this;
    }
    friend bool operator==(const SlotsMadeOnUse &a, const Made &b) { return a.Get() == b; }

private:
    std::optional<Made> table_;
};

// A W x H grid indexed (x, y) from (0, 0), stored row by row.
template <typename T, int32_t W, int32_t H, Label Name>
struct Grid {
    static constexpr int32_t Width = W;
    static constexpr int32_t Height = H;

    std::array<T, static_cast<size_t>(W * H)> Cells{};

    static constexpr bool Has(int64_t x, int64_t y) { return x >= 0 && x < W && y >= 0 && y < H; }

    T *Find(int64_t x, int64_t y)
    {
        if (!Has(x, y)) {
            ReportOutOfRange(kTablesModule, Name.View(), x < 0 || x >= W ? x : y, 0, x < 0 || x >= W ? W - 1 : H - 1);
            return nullptr;
        }
        return &Cells[static_cast<size_t>(y * W + x)];
    }
    const T *Find(int64_t x, int64_t y) const { return const_cast<Grid *>(this)->Find(x, y); }

    T &operator()(int64_t x, int64_t y)
    {
        T *c = Find(x, y);
        return c ? *c : ScratchRecord<T>();
    }
    const T &operator()(int64_t x, int64_t y) const { return const_cast<Grid &>(*this)(x, y); }

    void Fill(const T &value) { Cells.fill(value); }

    bool operator==(const Grid &) const = default;
};

// A table whose bounds the server sets. Until it is first created it has no
// entries; re-creating it discards every record, also at unchanged bounds.
// A record is made when it is first reached for writing (through a non-const
// table); until then it reads as a fresh record. The server may ask for tens
// of thousands of entries per table, nearly all of them never filled: the
// table then costs a pointer per entry instead of a whole record.
template <typename T, Label Name>
struct Table {
    int32_t First = 1;
    int32_t Last = 0; // Last < First: no entries
    std::vector<std::unique_ptr<T>> Entries; // null: not yet made, reads as T{}

    static constexpr std::string_view TableName() { return Name.View(); }

    Table() = default;
    Table(Table &&) = default;
    Table &operator=(Table &&) = default;
    // A copy has records of its own.
    Table(const Table &other) : First(other.First), Last(other.Last), Entries(other.Entries.size())
    {
        for (size_t i = 0; i < Entries.size(); ++i)
            if (other.Entries[i])
                Entries[i] = std::make_unique<T>(*other.Entries[i]);
    }
    Table &operator=(const Table &other)
    {
        if (this != &other)
            *this = Table(other);
        return *this;
    }
    // Equal bounds, and every entry reads the same (one not yet made as a fresh record).
    bool operator==(const Table &other) const
    {
        if (First != other.First || Last != other.Last)
            return false;
        for (size_t i = 0; i < Entries.size(); ++i) {
            const T &a = Entries[i] ? *Entries[i] : FreshRecord();
            const T &b = other.Entries[i] ? *other.Entries[i] : FreshRecord();
            if (!(a == b))
                return false;
        }
        return true;
    }

    bool Has(int64_t index) const { return index >= First && index <= Last; }
    int32_t Size() const { return Last >= First ? Last - First + 1 : 0; }

    // Makes entries first to last, all fresh. A range with no entry cannot be
    // made: the table then keeps its old bounds and records, and false comes back.
    bool Recreate(int32_t first, int32_t last)
    {
        if (last < first)
            return false;
        // The entries' memory stays for the next bounds: a server that sends
        // its table sizes again (tens of thousands of entries each) would
        // otherwise have every table allocated and paged in anew.
        const size_t count = static_cast<size_t>(static_cast<int64_t>(last) - first + 1);
        if (count <= Entries.capacity()) {
            Entries.clear();
            Entries.resize(count); // within the capacity: allocates nothing, cannot fail
        } else {
            std::vector<std::unique_ptr<T>> fresh(count);
            Entries.swap(fresh);
        }
        First = first;
        Last = last;
        return true;
    }

    // The entry (made when missing), or nullptr (reported once) when outside.
    T *Find(int64_t index)
    {
        std::unique_ptr<T> *slot = CheckedEntry(Entries, Name.View(), index, First, Last);
        if (!slot)
            return nullptr;
        if (!*slot)
            *slot = std::make_unique<T>();
        return slot->get();
    }
    // The entry as it reads; a fresh record for one not yet made.
    const T *Find(int64_t index) const
    {
        const std::unique_ptr<T> *slot =
            CheckedEntry(const_cast<Table *>(this)->Entries, Name.View(), index, First, Last);
        if (!slot)
            return nullptr;
        return *slot ? slot->get() : &FreshRecord();
    }

    T &operator[](int64_t index)
    {
        T *e = Find(index);
        return e ? *e : ScratchRecord<T>();
    }
    const T &operator[](int64_t index) const
    {
        const T *e = Find(index);
        return e ? *e : ScratchRecord<T>();
    }

private:
    static const T &FreshRecord()
    {
        static const T fresh{};
        return fresh;
    }
};

} // namespace ov
