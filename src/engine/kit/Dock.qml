import engine.quick

// A named place that other components put their views into; see ui::View.
DockItem {}
