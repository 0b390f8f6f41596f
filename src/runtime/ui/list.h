#pragma once

#include <memory>
#include <vector>

#include "runtime/ui/widget.h"

class ListBase : public Widget {
public:
    enum class Status { Ready, Loading, Failed };

    using Widget::Widget;
    std::string_view kind() const override { return "list"; }

    /// What a list without rows shows: that it is empty, that it is loading or that loading failed.
    Property<Status> status{*this, "status"};

    void scrollTo(int row) { scroll_ = {row, scroll_->second + 1}; }
    void scrollToTop() { scrollTo(0); }

protected:
    /// Takes the row off the screen at once, and frees it after the frame: its own click may be what removes it.
    static void retire(std::unique_ptr<Widget> row);

private:
    /// The row asked for, and a count of the requests.
    Property<std::pair<int, int>> scroll_{*this, "scroll"};
};

/// Rows of one type. A `Row` is a widget whose constructor takes its owner first.
template <class Row>
class List : public ListBase {
public:
    using ListBase::ListBase;

    template <class... Arguments>
    Row& add(Arguments&&... arguments) {
        return *rows_.emplace_back(std::make_unique<Row>(*this, std::forward<Arguments>(arguments)...));
    }

    void remove(int index) {
        retire(std::move(rows_.at(index)));
        rows_.erase(rows_.begin() + index);
    }

    void clear() {
        while (!empty()) remove(size() - 1);
    }

    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    Row& operator[](int index) const { return *rows_.at(index); }

    /// A range-for gives a `std::unique_ptr<Row>` for each row.
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<std::unique_ptr<Row>> rows_;
};
