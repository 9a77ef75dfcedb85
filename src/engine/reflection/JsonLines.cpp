/*
 * Parses JSON through the library's event interface so that line numbers can be stored inside the
 * document itself. An iterator counts newlines as the parser pulls characters, and the event
 * handler reads that shared counter whenever an object or key begins. The marks are extra members
 * whose names start with a control character, which LineOf and KeyLine look up later. Code that
 * walks an object's members has to skip them with IsMeta.
 */
#include "engine/reflection/JsonLines.h"

#include <iterator>
#include <vector>

namespace engine {
namespace {
using json = nlohmann::json;
const std::string kLineKey = "\x01line";
const std::string kKeyPrefix = "\x01k:";

// Walks the text for the parser and counts the newlines it has passed.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* p = nullptr;
    // Points to a counter outside the iterator, so copies made by the parser go on counting in the
    // same place.
    int* line = nullptr;

    reference operator*() const { return *p; }
    CountingIterator& operator++() {
        if (*p == '\n') ++*line;
        ++p;
        return *this;
    }
    CountingIterator operator++(int) {
        // The copy is taken without touching the counter; the newline is counted once, by the
        // prefix form.
        CountingIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const CountingIterator& o) const { return p == o.p; }
    bool operator!=(const CountingIterator& o) const { return p != o.p; }
};

// Builds the document like the library's own DOM builder, adding line marks.
class LineSax : public nlohmann::json_sax<json> {
  public:
    // Holds a reference, so the handler sees the count as it stands at the moment of an event.
    explicit LineSax(const int& line) : line_(line) {}
    json root;
    size_t errorPos = 0;
    std::string errorText;

    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(number_integer_t v) override { return Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Put(v); }
    bool number_float(number_float_t v, const string_t&) override { return Put(v); }
    bool string(string_t& v) override { return Put(v); }
    bool binary(binary_t& v) override { return Put(json::binary(v)); }
    bool start_object(std::size_t) override {
        // Put attaches the object to its parent first, so the mark and the stack entry refer to
        // its final place.
        json* o = Put(json::object());
        (*o)[kLineKey] = line_;
        stack_.push_back(o);
        return true;
    }
    bool key(string_t& k) override {
        json& obj = *stack_.back();
        obj[kKeyPrefix + k] = line_;
        pendingKey_ = &obj[k];
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        stack_.push_back(Put(json::array()));
        return true;
    }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t pos, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        errorPos = pos;
        errorText = ex.what();
        return false;
    }

  private:
    // Places a value at the root, at the end of the open array or under the key last announced,
    // and returns its address. Growing an array may move its earlier elements, but their
    // containers are closed and off the stack by then.
    template <class V>
    json* Put(V&& v) {
        if (stack_.empty()) {
            root = json(std::forward<V>(v));
            return &root;
        }
        json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(json(std::forward<V>(v)));
            return &top.back();
        }
        *pendingKey_ = json(std::forward<V>(v));
        return pendingKey_;
    }
    const int& line_;
    std::vector<json*> stack_;
    json* pendingKey_ = nullptr;
};

std::string Reason(const std::string& what) {
    // The library's text is "[json.exception.parse_error.101] parse error at line 3, column 5:
    // ...".
    auto colon = what.find(": ");
    // Drops the position prefix, since the line is returned separately; text without the separator
    // is kept whole.
    std::string r = colon == std::string::npos ? what : what.substr(colon + 2);
    return r;
}
}  // namespace

std::optional<json> JsonLines::Parse(std::string_view text, std::string& error, int& errorLine) {
    int line = 1;
    LineSax sax(line);
    CountingIterator first{text.data(), &line}, last{text.data() + text.size(), &line};
    // The last two arguments demand that nothing follows the document and let comments through.
    bool ok = json::sax_parse(first, last, &sax, json::input_format_t::json, true, true);
    if (!ok) {
        errorLine = 1;
        for (size_t i = 0; i < sax.errorPos && i < text.size(); ++i)
            if (text[i] == '\n') ++errorLine;
        // The position points just past the bad token; a newline there belongs to the line before.
        if (sax.errorPos > 0 && sax.errorPos <= text.size() && text[sax.errorPos - 1] == '\n')
            --errorLine;
        error = Reason(sax.errorText);
        return std::nullopt;
    }
    return std::move(sax.root);
}

int JsonLines::LineOf(const json& object) {
    if (!object.is_object()) return 0;
    auto it = object.find(kLineKey);
    return it == object.end() ? 0 : it->get<int>();
}

int JsonLines::KeyLine(const json& object, std::string_view key) {
    if (!object.is_object()) return 0;
    auto it = object.find(kKeyPrefix + std::string(key));
    return it == object.end() ? LineOf(object) : it->get<int>();
}

}  // namespace engine
