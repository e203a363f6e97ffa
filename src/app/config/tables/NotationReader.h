#pragma once

#include <span>
#include <string_view>

namespace brim::table {

/// Reads the tokens of the table notation. Whatever it does not expect is a ParseError.
class NotationReader {
public:
    /// Quoted texts are unescaped inside `source`, and the views that are answered point into it.
    NotationReader(std::string_view file, std::span<char> source, int firstLine = 1);

    /// The next character that is no white space, or 0 at the end.
    char peek();
    bool atEnd();
    bool accept(char mark);
    void expect(char mark);
    void expectWord(std::string_view word);
    std::string_view word();
    double number();
    std::string_view quoted();

    int line() const { return _line; }
    [[noreturn]] void refuse(std::string_view problem) const;

private:
    char escaped();

    std::string_view _file;
    char* _next;
    char* _end;
    int _line;
};

} // namespace brim::table
