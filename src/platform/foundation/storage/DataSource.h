#pragma once

#include "engine/core/Ref.h"
#include "platform/foundation/serialization/ISerializer.h"

namespace yard {

class DataModel;

/// Loads one stored model, hands it out and writes it back. Failures to read or write are logged, not thrown.
class IDataSource : public Object {
public:
    virtual const std::string& Identifier() const = 0;
    /// Null while none is loaded.
    virtual std::shared_ptr<yard::DataModel> UntypedDataModel() const = 0;
    virtual const TypeInfo& DataModelType() const = 0;
    virtual bool IsLoaded() const = 0;
    /// Whether anything is stored.
    virtual bool IsExists() const = 0;

    /// Makes a new model when nothing readable is stored. Does nothing while one is loaded.
    virtual void Load() = 0;
    /// False when no model is loaded or it could not be written.
    virtual bool Save() = 0;
    /// Deletes what is stored; a loaded model stays.
    virtual void Delete() = 0;
    virtual void Close(bool save = true) = 0;
};

/// The base of every stored model. What a subclass's `Describe` lists is what is stored.
class DataModel {
public:
    virtual ~DataModel() = default;

    /// The source that loaded this model, for as long as that exists.
    IDataSource* DataSource() const { return _dataSource; }

    /// Also runs on a model that was made new.
    virtual void OnAfterLoad() {}
    virtual void OnBeforeSave() {}

    bool Save() { return _dataSource && _dataSource->Save(); }
    /// Has the source save and unload its model.
    virtual void Close() {
        if (_dataSource) _dataSource->Close(true);
    }

private:
    template <typename T>
    friend class DataSource;

    Ref<IDataSource> _dataSource;
};

namespace DataSourceUtilities {

template <typename T>
std::string GetIdentifierFromType() {
    return TypeOf<T>().name;
}

/// `identifier`, or the name of the model's class where that is empty.
template <typename T>
std::string IdentifierOrTypeName(std::string identifier) {
    return identifier.empty() ? GetIdentifierFromType<T>() : identifier;
}

inline std::string GetPathFromIdentifier(const std::string& identifier) {
    return identifier + ".dat";
}

[[noreturn]] void ThrowWrongModelType(const TypeInfo& found, const TypeInfo& expected);

/// Null for none. Throws `InvalidCastError` for an object of another class.
template <typename T>
std::shared_ptr<T> ConvertToDataModel(const TypedObject& data) {
    std::shared_ptr<T> model = data.As<T>();
    if (data && !model) ThrowWrongModelType(*data.type, TypeOf<T>());
    return model;
}

} // namespace DataSourceUtilities

/// A source of models of the class `T`; subclasses say where they are kept.
template <typename T>
class DataSource : public IDataSource {
public:
    const std::string& Identifier() const final { return _identifier; }
    const std::shared_ptr<T>& DataModel() const { return _dataModel; }
    std::shared_ptr<yard::DataModel> UntypedDataModel() const final { return _dataModel; }
    const TypeInfo& DataModelType() const final { return TypeOf<T>(); }
    bool IsLoaded() const final { return _dataModel != nullptr; }

    void Load() final {
        if (_dataModel) return;
        std::shared_ptr<T> model = DataSourceUtilities::ConvertToDataModel<T>(LoadDataModel());
        if (!model) model = std::make_shared<T>();
        yard::DataModel& base = *model;
        base.OnAfterLoad();
        base._dataSource = this;
        _dataModel = std::move(model);
    }

    bool Save() final {
        if (!_dataModel) return false;
        UntypedDataModel()->OnBeforeSave();
        return SaveDataModel(_dataModel);
    }

    void Close(bool save = true) final {
        if (save) Save();
        _dataModel.reset();
    }

protected:
    /// An empty identifier stands for the name of `T`.
    explicit DataSource(std::string identifier)
        : _identifier(DataSourceUtilities::IdentifierOrTypeName<T>(std::move(identifier))) {}

    virtual TypedObject LoadDataModel() = 0;
    virtual bool SaveDataModel(const std::shared_ptr<T>& model) = 0;

    /// Finishes reading a model that is only looked at and belongs to no source.
    static std::shared_ptr<T> Detached(const TypedObject& data) {
        const std::shared_ptr<T> model = DataSourceUtilities::ConvertToDataModel<T>(data);
        if (model) static_cast<yard::DataModel&>(*model).OnAfterLoad();
        return model;
    }

private:
    std::string _identifier;
    std::shared_ptr<T> _dataModel;
};

} // namespace yard
