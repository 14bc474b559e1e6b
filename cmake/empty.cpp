// Placeholder for a library whose sources have not landed yet.
namespace velmora_empty_library {}
