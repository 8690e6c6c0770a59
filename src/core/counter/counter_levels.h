#pragma once

#include <optional>

namespace tamsel {

// The counter's numbered shapes, levels and certificates, as its rules and its pages count
// them (the shapes' and achievements' pictures and texts are the counter page's).
namespace CounterCatalog {
inline constexpr int kShapeCount = 12;
inline constexpr int kLevelCount = 19;

// A shape number from the server or the store; anything outside 0..11 falls back to 0.
int validShape(int shape);
// The certificate number (0..5) of a level index, or nothing when the level carries none.
std::optional<int> certificateNumberOfLevel(int level);
// The level index of a certificate number (0..5), or nothing outside that range.
std::optional<int> levelOfCertificate(int number);
// An achievement level clamped into 0..18.
int validLevel(int level);
// The picture of the achievement at a level (an asset path), or empty outside 0..18; shown
// beside a member's name where the community shows the member's last shield.
const char *achievementPicture(int level);
} // namespace CounterCatalog

} // namespace tamsel
