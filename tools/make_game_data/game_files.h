// Names of the files the generator writes and the game reads, and the texture names the models
// list. The hull texture is listed by its ".bmp" name and stored as its ".jpg" twin.
#pragma once

namespace vnr5::data {

inline constexpr char kPlayerShipFile[] = "SHIP2.DES";
inline constexpr char kEnemyShipFile[] = "SHIP2109_1.DES";
inline constexpr char kRocketFile[] = "R2BODY.DES";
inline constexpr char kWreckFile[] = "CUBE128.DES";
inline constexpr char kFireFile[] = "TEXAM2.DES";
inline constexpr char kSpeedDialFile[] = "kilometraj.bmp";
inline constexpr char kMedalFile[] = "medal.bmp";

inline constexpr char kHullTexture[] = "hull.bmp";
inline constexpr char kHullTextureFile[] = "hull.jpg";
inline constexpr char kCrossTexture[] = "cross.bmp";
inline constexpr char kEngineTexture[] = "engine.bmp";
inline constexpr char kGlowTexture[] = "glow.bmp";
inline constexpr char kCanopyTexture[] = "canopy.bmp";
inline constexpr char kEnemyHullTexture[] = "hull2109.gif";
inline constexpr char kEnemyMarkTexture[] = "mark2109.bmp";
inline constexpr char kRocketTexture[] = "rocket.bmp";
inline constexpr char kFinTexture[] = "fin.bmp";
inline constexpr char kFlameTexture[] = "flame.bmp";

}  // namespace vnr5::data
