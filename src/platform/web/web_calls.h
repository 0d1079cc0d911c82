// The calls brevant_web.js gives the web backend (the browser's storage, lock, audio, page).
#pragma once

extern "C" {
void brevant_web_storage_mount(const char* path);
int brevant_web_storage_state();
void brevant_web_storage_sync();
int brevant_web_storage_failures();
int brevant_web_storage_busy();
void brevant_web_lock_request();
int brevant_web_lock_state();
void brevant_web_query(const char* name, char* out, int size);
void brevant_web_language(char* out, int size);
void brevant_web_notice(const char* text, int passing);
int brevant_web_page_hidden();
double brevant_web_device_pixel_ratio();
void brevant_web_open(const char* url);
int brevant_web_offer_file(const char* path, const char* text);
int brevant_web_audio_open();
int brevant_web_audio_running();
double brevant_web_audio_ahead();
void brevant_web_audio_queue(const float* samples, int frames);
int brevant_web_fetch(const char* url, const char* path);
int brevant_web_fetch_state(int id);
}
