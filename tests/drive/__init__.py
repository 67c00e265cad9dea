"""The one way the checks from outside drive the real program and read what it shows, imported
as the package `drive` (the tests' CMake files put tests/ on PYTHONPATH)."""
