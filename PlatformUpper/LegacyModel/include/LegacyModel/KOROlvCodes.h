#ifndef KOROlvCodes_h
#define KOROlvCodes_h

// Return codes of the legacy model's routines (0: success). The binding raises every non-zero code
// with the code as its parameter; the values below are the model's own refusals.
namespace KOROlvCode
{
inline constexpr int Ok = 0;
inline constexpr int UnknownModel = 1001;
inline constexpr int UnknownElement = 1002;
inline constexpr int WrongType = 1003;
// A data block that is missing, or shorter than what its counts announce.
inline constexpr int BadBlock = 1004;
// The caller's buffer cannot hold the answer; nothing is written.
inline constexpr int BufferTooSmall = 1005;
// A value that is not a finite number, in a block or an argument.
inline constexpr int NotFinite = 1006;
// A parent, chain or stack entry naming no element.
inline constexpr int DanglingReference = 1007;
// An arc, rank or count outside what the element holds.
inline constexpr int BadIndex = 1008;
// A shape that cannot be made (degenerate direction, negative size, transformation not rigid).
inline constexpr int BadShape = 1009;
inline constexpr int UnknownStack = 1010;
// A kernel routine asked for an answer that no fixture scripted.
inline constexpr int Unscripted = 1011;
// An unbounded element asked for its limits.
inline constexpr int Unbounded = 4577;
} // namespace KOROlvCode

#endif
