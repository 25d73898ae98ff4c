#pragma once
// The scenes a player walks through every game: home ("2_Home"), play ("3_Play") and result
// ("4_Result"). Registering them replaces whatever was registered under those names before.
namespace quillet {

void RegisterMainScreens();

}  // namespace quillet
