"""The steps of the content build, from reading sources to publishing bundles."""
