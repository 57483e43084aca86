/*
 * Holds the Russian captions and messages of the developer menus as constants, so that menu code
 * refers to a name instead of repeating the text.
 */
#pragma once

/// The developer menus' own texts.
namespace yard::Labels {

// `inline` gives all the source files that include this header one shared definition of each
// constant. The texts are string literals, which live as long as the program, so a pointer to one
// can be kept without copying.
inline constexpr const char* Color = "Цвет";
inline constexpr const char* Preset = "Пресет";
inline constexpr const char* Target = "Целевой объект";
inline constexpr const char* Parameter = "Параметр";
inline constexpr const char* ColorScheme = "Цветовая схема";
inline constexpr const char* LocalPosition = "Локальная позиция";
inline constexpr const char* LocalRotation = "Локальный поворот";
inline constexpr const char* LocalScale = "Локальный масштаб";
inline constexpr const char* ReloadMessage = "Перезапустите приложение, чтобы изменения вступили в силу";
inline constexpr const char* ResetAbTest = "Сбросить привязку";
inline constexpr const char* Reset = "Сбросить";
inline constexpr const char* AbTestGroup = "Группа AB тестов";
inline constexpr const char* UseTestUrl = "Использовать тестовый URL";
inline constexpr const char* TransparencySlider = "Прозрачность меню";
inline constexpr const char* DataControl = "Управление данными";
inline constexpr const char* SaveButton = "Сохранить";
inline constexpr const char* LoadButton = "Загрузить";
inline constexpr const char* DontShowAgain = "Больше не показывать";

} // namespace yard::Labels
