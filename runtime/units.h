// Units: the numbered files of a program run, its console and its stop.
//
// Each program holds one `Units` for the whole run. A unit is connected to
// the console, to a text file (opened as old or as new), to the in-memory
// scratch copy of the deck, to the null device, or to a framed unformatted
// file (the plot transfer file). Rules:
// - A file opened as old must exist; one opened as new is created
//   exclusively and never overwrites a file. "NUL" (any case) is the null
//   device, "CON" the console; PRN, LPT1, COM1 and AUX are refused.
// - A file opened as old and then written is written from its start and is
//   cut after the last record written; one to which nothing is written keeps
//   its contents.
// - Output is buffered; the console is flushed after every record.
// - The scratch unit is a list of records that behaves as a sequential file:
//   a rewind goes back to the start, a write drops everything after the
//   record it writes.
// - Every stop goes through `finish`: it flushes and closes every open unit
//   (a transfer file being written gets its end mark once; one being read is
//   left unchanged) and exits with the code.
// - Every write to a file (the flush and close included) is checked: the
//   first that fails stops the run with "program: cannot write 'name':
//   reason" on standard error and exit code 1, even at a normal end; what
//   was written before stays. Writes to the console are not checked.
// - A card that cannot be read stops the run with its message on standard
//   error; the message also ends the report (`name_report`), so that a
//   reader of the report alone sees why it ends.
#pragma once

#include <cstddef>        // std::size_t
#include <cstdint>        // std::int32_t
#include <cstdio>         // std::FILE
#include <functional>     // std::equal_to, std::hash
#include <map>            // std::map
#include <memory>         // std::unique_ptr
#include <optional>       // std::optional
#include <span>           // std::span
#include <string>         // std::string
#include <string_view>    // std::string_view
#include <unordered_map>  // std::unordered_map
#include <vector>         // std::vector

#include "runtime/cards.h"
#include "runtime/layout.h"
#include "runtime/text.h"
#include "runtime/xfr.h"

namespace rt {

class Units {
 public:
  // program names the program in the messages on standard error.
  explicit Units(std::string program);
  Units(const Units&) = delete;
  Units& operator=(const Units&) = delete;
  ~Units();

  // Connects unit to the console: prompts go to standard output, answers
  // come from standard input.
  void open_console(int unit);
  // Connects unit to an existing text file; stops the run when it is missing.
  void open_old(int unit, std::string_view name);
  // Creates a new text file; stops the run when the file exists or cannot be made.
  void open_new(int unit, std::string_view name);
  // Connects unit to an empty scratch file (a list of records in memory).
  void open_scratch(int unit);
  // Creates a new framed unformatted file and writes its file mark.
  void open_xfr_new(int unit, std::string_view name);
  // Opens an existing framed unformatted file for reading (its bytes are
  // read at once; the file is not changed).
  void open_xfr_old(int unit, std::string_view name);

  // Closes unit: flushes it, writes a transfer file's end mark, drops a
  // scratch file; a write fault stops the run. Closing a unit that is not
  // open does nothing.
  void close(int unit);
  // Rewinds a scratch unit (or a text file being read) to its first record.
  void rewind(int unit);
  bool is_open(int unit) const;

  // Writes the records that the items give under layout to unit. The items
  // go into a list that Units keeps, so that a call allocates nothing once
  // the list has room for them.
  template <class... Args>
  void put(int unit, std::string_view layout, const Args&... items) {
    items_.clear();
    (add_items(items_, items), ...);
    put_items(unit, layout, items_);
  }
  void put_items(int unit, std::string_view layout, std::span<const Item> items);
  // Writes one record of text as it stands.
  void write_record(int unit, std::string_view text);

  // The next record of unit without its line end (CR LF or LF), or nothing
  // at the end of the file.
  std::optional<std::string> read_record(int unit);
  // The next record cut to 80 columns and blank-padded, as a card image.
  std::optional<Card> read_card(int unit);
  // The answer to a prompt: the next line of the console unit with CR and
  // trailing blanks removed. Stops the run at the end of the input and when
  // the answer is longer than 64 characters (a cut name would open another file).
  std::string read_answer(int unit);
  // The card source of a free-format read from unit (read faults stop the run).
  CardSource& cards(int unit);

  // Appends one record to a transfer file open for writing.
  void write_xfr(int unit, const Bytes& data);
  // The reader of a transfer file open for reading.
  XfrReader& xfr_reader(int unit);

  // Writes text on standard output, closes every unit and exits with code.
  [[noreturn]] void stop(std::string_view text, int code);
  // Writes text on standard error, closes every unit and exits with code.
  [[noreturn]] void stop_on_error(std::string_view text, int code);
  // Writes "program: message" on standard error, closes every unit and exits with 1.
  [[noreturn]] void fail(std::string_view message);
  // Writes "program: message" on standard error (a console line: not
  // checked) and the run goes on.
  void note(std::string_view message);
  // Names the unit of the report: the message of a card that cannot be read
  // is also written there, as its last line "0***** message".
  void name_report(int unit);
  // A card of a free-format read cannot be read: writes message at the end
  // of the report (when one is named and open), then stops as fail does.
  [[noreturn]] void fail_card(std::string_view message);

  const std::string& program() const { return program_; }

  struct Unit;

 private:
  [[noreturn]] void finish(std::FILE* stream, std::string_view text, int code);
  // The open unit; one that is not open is a broken invariant (check.h),
  // whose message names the unit and what names its use.
  Unit& get(int unit, const char* what);
  // The unit that a file name stands for: the null device, the console
  // (formatted only) or a file, not yet opened; refuses the other devices.
  std::unique_ptr<Unit> name_unit(std::string_view name, bool formatted);
  // An existing file opened for reading; stops the run when it cannot be.
  std::FILE* open_existing(const std::string& name);
  // A new file created for writing; stops the run when it exists or cannot be made.
  std::FILE* create_exclusive(const std::string& name);
  void attach(int unit, std::unique_ptr<Unit> u);
  // Closes the files of u; a fault of the last writes is recorded, not reported.
  void close_unit(Unit& u);
  // Writes one record to u; false after a write fault, which is recorded.
  bool write_line(Unit& u, std::string_view text);
  // Writes one record to u; stops the run on a write fault.
  void write_text(Unit& u, std::string_view text);
  // Writes size bytes to the file of u; false when the file does not take
  // them (the fault is recorded) or a write to it failed before.
  bool write_bytes(Unit& u, const void* data, std::size_t size);
  // Marks u as faulted and keeps the first fault of the run with error's reason.
  void note_fault(Unit& u, int error);
  // Stops the run on the recorded write fault.
  [[noreturn]] void stop_on_fault();

  std::string program_;
  std::map<int, std::unique_ptr<Unit>> units_;
  // Hashes a layout text or a view of one, so that a view finds its layout
  // without a string made for it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, Layout, TextHash, std::equal_to<>> layouts_;  // parsed once per text
  std::vector<Item> items_;  // the items of the put being written
  std::optional<int> report_;  // the unit of the report, once named
  std::string fault_;          // the first write fault of the run, "" while there is none
};

}  // namespace rt
