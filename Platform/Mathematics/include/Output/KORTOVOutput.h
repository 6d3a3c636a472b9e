#ifndef KORTOVOutput_h
#define KORTOVOutput_h

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <ostream>
#include <string>

// The modeler's text output: traces, dumps and reports write through it.
// It writes to one target at a time: a standard stream it borrows, a file it owns, a string it
// collects, or nothing. Numbers are formatted by the output itself, like printf "%g" with
// `precision()` significant digits (6 by default); booleans print as 0 and 1.
class KORTOVOutput
{
public:
  enum FileMode
  {
    Create = 0,
    Append = 1
  };

  // Writes nothing until a target is given.
  KORTOVOutput();
  // Writes to a stream it does not own (null: writes nothing). Constant so that the standard
  // instances are ready before any library's load-time code writes to them.
  constexpr explicit KORTOVOutput(std::ostream* iStream) noexcept : _stream(iStream) {}
  // File mode: opens the file at once.
  KORTOVOutput(const char* iFileName, FileMode iMode);
  ~KORTOVOutput();

  KORTOVOutput(const KORTOVOutput&) = delete;
  KORTOVOutput& operator=(const KORTOVOutput&) = delete;

  // The modeler's standard output and error output (std::cout and std::cerr until redirected).
  static KORTOVOutput _std_out;
  static KORTOVOutput _std_err;

  // File mode: closes the current target, creates or appends to the file. Returns 1 when the
  // file is open, else 0 (the output then writes nothing).
  int Open(const char* iFileName, FileMode iMode = Create);
  // Flushes and gives up the current target; the output then writes nothing.
  void Close();

  // String-collecting mode: gives up the current target and collects into an empty text.
  void CollectString();
  // The text collected so far; empty outside string-collecting mode.
  std::string GetString() const;
  // Empties the collected text.
  void ClearString();

  // Writes to a stream it does not own (null: writes nothing), giving up the current target.
  // Returns the previous target when it was a borrowed stream, else null; tests redirect
  // _std_out and _std_err this way and restore them with the value returned.
  std::ostream* SetStream(std::ostream* iStream);

  // The stream written to, or null when the output writes nothing.
  operator std::ostream*() const;

  // Significant digits of reals; each returns the previous value.
  int precision() const;
  int precision(int iDigits);
  // Minimum width of the next item written (right-aligned, padded with blanks); returns the previous value.
  int width(int iWidth);

  void flush();

  // Ends the line and flushes: out << KORTOVOutput::endl.
  static KORTOVOutput& endl(KORTOVOutput& ioOutput);

  KORTOVOutput& operator<<(KORTOVOutput& (*iManipulator)(KORTOVOutput&));
  // Standard manipulators without arguments (std::endl, std::flush) act on the target stream.
  KORTOVOutput& operator<<(std::ostream& (*iManipulator)(std::ostream&));

  KORTOVOutput& operator<<(const char* iText);
  KORTOVOutput& operator<<(const std::string& iText);
  KORTOVOutput& operator<<(char iCharacter);
  KORTOVOutput& operator<<(unsigned char iCharacter);
  KORTOVOutput& operator<<(bool iValue);
  KORTOVOutput& operator<<(short iValue);
  KORTOVOutput& operator<<(unsigned short iValue);
  KORTOVOutput& operator<<(int iValue);
  KORTOVOutput& operator<<(unsigned int iValue);
  KORTOVOutput& operator<<(long iValue);
  KORTOVOutput& operator<<(unsigned long iValue);
  KORTOVOutput& operator<<(long long iValue);
  KORTOVOutput& operator<<(unsigned long long iValue);
  KORTOVOutput& operator<<(float iValue);
  KORTOVOutput& operator<<(double iValue);
  KORTOVOutput& operator<<(const void* iPointer);

private:
  void Write(const char* iText, std::size_t iLength);
  void WriteSigned(long long iValue);
  void WriteUnsigned(unsigned long long iValue);
  void GiveUpTarget();

  std::ostream* _stream = nullptr;
  std::unique_ptr<std::ostream> _owned;
  std::ostringstream* _collector = nullptr;
  int _precision = 6;
  int _width = 0;
};

#endif
