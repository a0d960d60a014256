// Units of a program run: the console, text files, the scratch copy of the
// deck, the null device and framed unformatted files; and the one stop.
#include "runtime/units.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "runtime/check.h"

namespace rt {

namespace {

enum class Device { None, Null, Console, Refused };

// The device a file name stands for (names are compared without trailing
// blanks, in any case).
Device device_of(std::string_view name) {
  std::string upper;
  for (char c : trim_right(name)) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (upper == "NUL") return Device::Null;
  if (upper == "CON") return Device::Console;
  if (upper == "PRN" || upper == "LPT1" || upper == "COM1" || upper == "AUX") return Device::Refused;
  return Device::None;
}

std::string in_quotes(std::string_view name) {
  std::string quoted(1, '\'');
  quoted.append(name);
  quoted += '\'';
  return quoted;
}

// One line of stream without its line end, or nothing at its end.
std::optional<std::string> read_line(std::FILE* stream) {
  std::string line;
  int c;
  bool any = false;
  while ((c = std::fgetc(stream)) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!any) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

// The card source of a free-format read from one unit.
class UnitCards : public CardSource {
 public:
  UnitCards(Units& units, int unit) : units_(units), unit_(unit) {}
  std::optional<std::string> next_card() override {
    std::optional<Card> card = units_.read_card(unit_);
    if (!card) return std::nullopt;
    ++number_;
    return card->str();
  }
  int card_number() const override { return number_; }
  [[noreturn]] void fail(const std::string& message) override { units_.fail_card(message); }
  void set_number(int number) { number_ = number; }

 private:
  Units& units_;
  int unit_;
  int number_ = 0;
};

struct Units::Unit {
  enum class Kind { Console, Text, Scratch, Null, XfrWrite, XfrRead };
  Kind kind;
  std::string name;

  // Text: a file opened as old is read from `in` until it is first written.
  std::FILE* out = nullptr;
  std::FILE* in = nullptr;

  // Scratch: the records and the position of the next read or write.
  std::vector<std::string> records;
  std::size_t position = 0;

  // Records read so far (the number of the last one read).
  int read_count = 0;

  // A write to the file failed: nothing more is written to it.
  bool faulted = false;

  std::optional<XfrReader> reader;
  std::unique_ptr<UnitCards> cards;
};

Units::Units(std::string program) : program_(std::move(program)) {}

Units::~Units() {
  for (auto& [number, u] : units_) close_unit(*u);
}

void Units::attach(int unit, std::unique_ptr<Unit> u) {
  close(unit);
  u->cards = std::make_unique<UnitCards>(*this, unit);
  units_[unit] = std::move(u);
}

Units::Unit& Units::get(int unit, const char* what) {
  auto it = units_.find(unit);
  if (it == units_.end()) fail_check("a unit that is open", {{"unit", unit}, {"use", what}});
  return *it->second;
}

bool Units::is_open(int unit) const { return units_.count(unit) != 0; }

void Units::open_console(int unit) {
  // A prompt to a standard output that is gone (a pipe without a reader)
  // fails quietly, as one to a closed or full standard output does: the
  // console is not a file of the run, so it never stops it.
  std::signal(SIGPIPE, SIG_IGN);
  auto u = std::make_unique<Unit>();
  u->kind = Unit::Kind::Console;
  u->name = "CON";
  attach(unit, std::move(u));
}

std::unique_ptr<Units::Unit> Units::name_unit(std::string_view name, bool formatted) {
  auto u = std::make_unique<Unit>();
  u->name = std::string(trim_right(name));
  switch (device_of(name)) {
    case Device::Null:
      u->kind = Unit::Kind::Null;
      break;
    case Device::Console:
      if (!formatted) fail("cannot open " + in_quotes(u->name) + " for unformatted records: it is the console");
      u->kind = Unit::Kind::Console;
      break;
    case Device::Refused:
      fail("cannot open " + in_quotes(u->name) + ": the device is not available");
    case Device::None:
      u->kind = formatted ? Unit::Kind::Text : Unit::Kind::XfrWrite;
      break;
  }
  return u;
}

std::FILE* Units::open_existing(const std::string& name) {
  std::error_code ec;
  if (std::filesystem::is_directory(name, ec)) fail("cannot open " + in_quotes(name) + ": it is a directory");
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (f == nullptr) fail("cannot open the existing file " + in_quotes(name) + ": " + std::strerror(errno));
  return f;
}

std::FILE* Units::create_exclusive(const std::string& name) {
  std::FILE* f = std::fopen(name.c_str(), "wbx");
  if (f == nullptr) {
    fail("cannot create the new file " + in_quotes(name) + ": " +
         (errno == EEXIST ? std::string("the file exists already") : std::string(std::strerror(errno))));
  }
  return f;
}

void Units::open_old(int unit, std::string_view name) {
  std::unique_ptr<Unit> u = name_unit(name, true);
  if (u->kind == Unit::Kind::Text) u->in = open_existing(u->name);
  attach(unit, std::move(u));
}

void Units::open_new(int unit, std::string_view name) {
  std::unique_ptr<Unit> u = name_unit(name, true);
  if (u->kind == Unit::Kind::Text) u->out = create_exclusive(u->name);
  attach(unit, std::move(u));
}

void Units::open_scratch(int unit) {
  auto u = std::make_unique<Unit>();
  u->kind = Unit::Kind::Scratch;
  u->name = "scratch";
  attach(unit, std::move(u));
}

void Units::open_xfr_new(int unit, std::string_view name) {
  std::unique_ptr<Unit> u = name_unit(name, false);
  if (u->kind == Unit::Kind::XfrWrite) u->out = create_exclusive(u->name);
  Unit& file = *u;
  attach(unit, std::move(u));
  if (file.kind == Unit::Kind::XfrWrite && !write_bytes(file, &XFR_FILE_MARK, 1)) stop_on_fault();
}

void Units::open_xfr_old(int unit, std::string_view name) {
  std::unique_ptr<Unit> u = name_unit(name, false);
  if (u->kind != Unit::Kind::XfrWrite) fail("cannot open " + in_quotes(u->name) + " for unformatted records: not a file");
  std::FILE* f = open_existing(u->name);
  Bytes bytes;
  int c;
  while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
  std::fclose(f);
  u->kind = Unit::Kind::XfrRead;
  u->reader.emplace(std::move(bytes));
  attach(unit, std::move(u));
}

void Units::close_unit(Unit& u) {
  switch (u.kind) {
    case Unit::Kind::Console:
      std::fflush(stdout);
      break;
    case Unit::Kind::XfrWrite:
      // The end mark is written once, and not after a fault of the file.
      if (u.out != nullptr) write_bytes(u, &XFR_END_MARK, 1);
      [[fallthrough]];
    case Unit::Kind::Text:
      // The close writes what is still buffered: its fault is a write fault.
      if (u.out != nullptr && std::fclose(u.out) != 0 && !u.faulted) note_fault(u, errno);
      if (u.in != nullptr) std::fclose(u.in);
      u.out = u.in = nullptr;
      break;
    case Unit::Kind::Scratch:
    case Unit::Kind::Null:
    case Unit::Kind::XfrRead:
      break;
  }
}

void Units::close(int unit) {
  auto it = units_.find(unit);
  if (it == units_.end()) return;
  close_unit(*it->second);
  units_.erase(it);
  if (!fault_.empty()) stop_on_fault();
}

void Units::rewind(int unit) {
  Unit& u = get(unit, "rewind");
  u.position = 0;
  u.read_count = 0;
  u.cards->set_number(0);
  if (u.kind == Unit::Kind::Text && u.in != nullptr) std::rewind(u.in);
}

void Units::note_fault(Unit& u, int error) {
  u.faulted = true;
  if (!fault_.empty()) return;
  fault_ = "cannot write " + in_quotes(u.name) + ": " + (error != 0 ? std::strerror(error) : "the write failed");
}

bool Units::write_bytes(Unit& u, const void* data, std::size_t size) {
  if (u.faulted) return false;
  // One byte (a line end, a mark) goes by fputc, which costs far less than fwrite.
  const bool taken = size == 1 ? std::fputc(*static_cast<const unsigned char*>(data), u.out) != EOF
                               : std::fwrite(data, 1, size, u.out) == size;
  if (taken && std::ferror(u.out) == 0) return true;
  note_fault(u, errno);
  return false;
}

void Units::stop_on_fault() { finish(stderr, {}, 1); }

bool Units::write_line(Unit& u, std::string_view text) {
  switch (u.kind) {
    case Unit::Kind::Console:
      // Console writes are not checked: the console is not a file of the run.
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fputc('\n', stdout);
      std::fflush(stdout);
      break;
    case Unit::Kind::Text:
      if (u.out == nullptr) {
        // A file opened as old is written from its start: the old contents go.
        if (u.in != nullptr) std::fclose(u.in);
        u.in = nullptr;
        u.out = std::fopen(u.name.c_str(), "wb");
        if (u.out == nullptr) {
          note_fault(u, errno);
          return false;
        }
      }
      return write_bytes(u, text.data(), text.size()) && write_bytes(u, "\n", 1);
    case Unit::Kind::Scratch:
      // A write drops everything after the record it writes.
      u.records.resize(u.position);
      u.records.emplace_back(text);
      ++u.position;
      break;
    case Unit::Kind::Null:
      break;
    case Unit::Kind::XfrWrite:
    case Unit::Kind::XfrRead:
      fail_check("a formatted write to a formatted unit", {{"file", u.name}});
  }
  return true;
}

void Units::write_text(Unit& u, std::string_view text) {
  if (!write_line(u, text)) stop_on_fault();
}

void Units::put_items(int unit, std::string_view layout, std::span<const Item> items) {
  Unit& u = get(unit, "write");
  auto it = layouts_.find(layout);
  if (it == layouts_.end()) it = layouts_.emplace(std::string(layout), Layout(layout)).first;
  struct UnitRecords : RecordSink {
    UnitRecords(Units& units, Unit& unit) : units(units), unit(unit) {}
    void record(std::string_view text) override { units.write_text(unit, text); }
    Units& units;
    Unit& unit;
  } records(*this, u);
  it->second.write(items, records);
}

void Units::write_record(int unit, std::string_view text) { write_text(get(unit, "write"), text); }

std::optional<std::string> Units::read_record(int unit) {
  Unit& u = get(unit, "read");
  std::optional<std::string> record;
  switch (u.kind) {
    case Unit::Kind::Console:
      record = read_line(stdin);
      break;
    case Unit::Kind::Text:
      if (u.in != nullptr) record = read_line(u.in);
      break;
    case Unit::Kind::Scratch:
      if (u.position < u.records.size()) record = u.records[u.position++];
      break;
    case Unit::Kind::Null:
      break;
    case Unit::Kind::XfrWrite:
    case Unit::Kind::XfrRead:
      fail_check("a formatted read from a formatted unit", {{"file", u.name}});
  }
  if (record) ++u.read_count;
  return record;
}

std::optional<Card> Units::read_card(int unit) {
  std::optional<std::string> record = read_record(unit);
  if (!record) return std::nullopt;
  return Card(*record);
}

std::string Units::read_answer(int unit) {
  std::optional<std::string> line = read_record(unit);
  if (!line) fail("end of input while waiting for an answer");
  std::string answer(trim_right(*line));
  if (answer.size() > 64) fail("the answer is longer than 64 characters: " + in_quotes(answer));
  return answer;
}

CardSource& Units::cards(int unit) {
  Unit& u = get(unit, "read");
  u.cards->set_number(u.read_count);
  return *u.cards;
}

void Units::write_xfr(int unit, const Bytes& data) {
  Unit& u = get(unit, "unformatted write");
  if (u.kind == Unit::Kind::Null) return;
  check(u.kind == Unit::Kind::XfrWrite, "an unformatted write to a transfer file open for writing",
        {{"file", u.name}});
  Bytes framed = frame_record(data);
  if (!write_bytes(u, framed.data(), framed.size())) stop_on_fault();
}

XfrReader& Units::xfr_reader(int unit) {
  Unit& u = get(unit, "unformatted read");
  check(u.kind == Unit::Kind::XfrRead, "an unformatted read from a transfer file open for reading",
        {{"file", u.name}});
  return *u.reader;
}

namespace {

void write_message(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace

void Units::finish(std::FILE* stream, std::string_view text, int code) {
  for (auto& [number, u] : units_) close_unit(*u);
  units_.clear();
  // A write fault, met before or while closing, ends the run with its own
  // line and exit code 1: it replaces the text of a normal end and follows
  // the text of a stop that is a failure of its own.
  if (!text.empty() && (code != 0 || fault_.empty())) write_message(stream, text);
  if (!fault_.empty()) {
    write_message(stderr, program_ + ": " + fault_);
    code = 1;
  }
  std::exit(code);
}

void Units::stop(std::string_view text, int code) { finish(stdout, text, code); }

void Units::stop_on_error(std::string_view text, int code) { finish(stderr, text, code); }

void Units::fail(std::string_view message) { finish(stderr, program_ + ": " + std::string(message), 1); }

void Units::note(std::string_view message) { write_message(stderr, program_ + ": " + std::string(message)); }

void Units::name_report(int unit) { report_ = unit; }

void Units::fail_card(std::string_view message) {
  // A fault of this write is reported after the card's message.
  if (report_ && is_open(*report_)) write_line(get(*report_, "write"), "0***** " + std::string(message));
  fail(message);
}

}  // namespace rt
