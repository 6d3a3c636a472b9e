#ifndef KORCodedMessage_h
#define KORCodedMessage_h

#include <cstdint>

// A message template coded for the error tables: its literal text with the slots left out, and the
// one-byte codes that rebuild it: 0x80 + n copies the next n characters (n up to 127), 0x10 + k inserts
// integer parameter k, 0x20 + k real parameter k, 0x30 + k string parameter k.
//
// Coding happens at compile time: a template that needs more codes or text than a row holds does not
// compile.
struct KORCodedMessage
{
  static constexpr int MaxCodes = 32;
  static constexpr int MaxText = 192;
  static constexpr int MaxRun = 127;

  char text[MaxText] = {};
  int32_t codeCount = 0;
  unsigned char codes[MaxCodes] = {};

  static consteval KORCodedMessage FromTemplate(const char* iTemplate)
  {
    KORCodedMessage coded;
    int textLength = 0;
    int run = 0;
    for (const char* cursor = iTemplate; *cursor;)
    {
      if (const unsigned char slot = SlotCode(cursor))
      {
        coded.AddRun(run);
        run = 0;
        coded.AddCode(slot);
        cursor += 4;
        continue;
      }
      if (textLength + 1 >= MaxText)
        throw "message text longer than an error row holds";
      coded.text[textLength++] = *cursor++;
      ++run;
    }
    coded.AddRun(run);
    return coded;
  }

private:
  // The code of the slot mark [Sk], [Ik] or [Rk] (k from 1 to 9) that starts at iCursor, or 0.
  static consteval unsigned char SlotCode(const char* iCursor)
  {
    if (iCursor[0] != '[' || iCursor[1] == '\0' || iCursor[2] < '1' || iCursor[2] > '9' || iCursor[3] != ']')
      return 0;
    const unsigned char rank = static_cast<unsigned char>(iCursor[2] - '0');
    switch (iCursor[1])
    {
    case 'I':
      return 0x10 + rank;
    case 'R':
      return 0x20 + rank;
    case 'S':
      return 0x30 + rank;
    default:
      return 0;
    }
  }

  constexpr void AddCode(unsigned char iCode)
  {
    if (codeCount == MaxCodes)
      throw "message needs more codes than an error row holds";
    codes[codeCount++] = iCode;
  }

  // Literal runs longer than one code can copy take several codes.
  constexpr void AddRun(int iLength)
  {
    for (; iLength > MaxRun; iLength -= MaxRun)
      AddCode(0x80 + MaxRun);
    if (iLength > 0)
      AddCode(static_cast<unsigned char>(0x80 + iLength));
  }
};

#endif
