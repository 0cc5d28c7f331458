#pragma once
// Settings of the installation that the program must not carry as built-in
// values: the default server, the default database login and password, and
// the key shared by every writer and reader of the enciphered login files.
// Each is taken, in this order, from a value set by start-up code or a test,
// then from its environment variable; the defaults are empty, except the
// file-cipher key, which has a built-in default of 35 characters: files
// written with one key can only be read with the same one.
//
//   DORVAN_SERVIDOR          default server
//   DORVAN_LOGIN_BD          default database login
//   DORVAN_CLAVE_BD          default database password
//   DORVAN_CLAVE_CIFRADO     file-cipher key of the login files
//   DORVAN_UNIDAD_DOCUMENTOS folder that stands for the documents drive
#include <optional>
#include <string>

namespace AjustesInstalacion {

std::string Servidor_Defecto();
std::string Login_Defecto();
std::string Clave_Defecto();
std::string Clave_Cifrado();

// nullopt goes back to the environment (or the default).
void Establece_Servidor_Defecto(std::optional<std::string> valor);
void Establece_Login_Defecto(std::optional<std::string> valor);
void Establece_Clave_Defecto(std::optional<std::string> valor);
void Establece_Clave_Cifrado(std::optional<std::string> valor);

// Drops every value set by code; tests call it between cases.
void Reinicia();

}  // namespace AjustesInstalacion

namespace AjustesInstalacion {

// The drive the original wrote as "C:\": the folder under which a blank
// document-folder setting puts "Document". DORVAN_UNIDAD_DOCUMENTOS, else
// the program folder.
std::string Unidad_Documentos();
void Establece_Unidad_Documentos(std::optional<std::string> valor);

}  // namespace AjustesInstalacion
